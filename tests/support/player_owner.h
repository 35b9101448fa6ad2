#pragma once
// A stand-in for a game object that owns sound states: it has one player.

#include <memory>

#include "sound/dshow_obj.h"
#include "sound/sound_owner.h"

namespace pimbrook::testing {

class PlayerOwner : public SoundOwner {
 public:
  std::shared_ptr<DShowObj> GetDShowObj() override { return player; }
  std::shared_ptr<DShowObj> player = std::make_shared<DShowObj>();
};

}  // namespace pimbrook::testing
