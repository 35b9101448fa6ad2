#pragma once
// Whatever can receive a game message: a game object or the game logic
// layer above the screens.

#include <memory>
#include <string>

namespace pimbrook {

class GameObject;

class MessageTarget {
 public:
  virtual ~MessageTarget() = default;
  // sender is the object that sent the message, or none.
  virtual void HandleMessage(const std::string& message, const std::shared_ptr<GameObject>& sender,
                             bool verifyMode, bool isValid) = 0;
};

}  // namespace pimbrook
