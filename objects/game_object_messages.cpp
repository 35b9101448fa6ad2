// Messages and script statements that address a game object.

#include "objects/game_object.h"

namespace pimbrook {

void GameObject::HandleMessage(const std::string& message, const std::shared_ptr<GameObject>& sender,
                               bool verifyMode, bool isValid) {}

void GameObject::Interpret(std::string_view statement, bool verifyMode, bool isValid) {}

void GameObject::RunScript(const std::string& scriptName, const std::string& action) {}

}  // namespace pimbrook
