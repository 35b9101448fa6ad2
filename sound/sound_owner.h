#pragma once
// What a sound state needs of the game object that owns it: the object's
// one player, through which all its sound states play.

#include <memory>

namespace pimbrook {

class DShowObj;

class SoundOwner {
 public:
  virtual ~SoundOwner() = default;
  // The object's player; none before its sound file has been read.
  virtual std::shared_ptr<DShowObj> GetDShowObj() = 0;
};

}  // namespace pimbrook
