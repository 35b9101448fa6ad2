/*
 * Picks the class for a type word, ignoring letter case, and routes sub-game and menu messages. An
 * unknown word yields no object. A message that matches no row of the class's own table goes to
 * the core GameObject handler.
 */
#include "objects/object_types.h"

#include "util/text.h"

namespace pimbrook {

std::shared_ptr<GameObject> NewObjectOfType(const std::string& typeWord) {
  const auto is = [&](const char* word) { return EqualsNoCase(typeWord, word); };
  if (is("hall") || is("overlay")) return std::make_shared<ScreenObject>();
  if (is("dialog") || is("button") || is("invention") || is("key")) return std::make_shared<ButtonObject>();
  if (is("subgame")) return std::make_shared<SubgameObject>();
  if (is("doctor") || is("patient")) return std::make_shared<PatientObject>();
  if (is("menu")) return std::make_shared<MenuObject>();
  if (is("tool")) return std::make_shared<ToolObject>();
  if (is("bodyview")) return std::make_shared<BodyViewObject>();
  if (is("pointsystem")) return std::make_shared<PointSystemObject>();
  return nullptr;
}

void SubgameObject::HandleMessage(const std::string& message, const std::shared_ptr<GameObject>& sender,
                                  bool verifyMode, bool isValid) {
  const MessageVerb* verb = FindVerb(SubgameVerbs(), message, FirstPart(message));
  if (!verb) return GameObject::HandleMessage(message, sender, verifyMode, isValid);
  // A score row goes to the "menu" child. Any other matched sub-game row goes up to the parent.
  if (verb->verb == Verb::kScoreToMenu) {
    NotifyChild(message, "menu");
  } else {
    NotifyParent(message, verifyMode, isValid);
  }
}

void MenuObject::HandleMessage(const std::string& message, const std::shared_ptr<GameObject>& sender,
                               bool verifyMode, bool isValid) {
  // Any row of the menu table sends the message on to the "scoring" child.
  if (FindVerb(MenuVerbs(), message, FirstPart(message))) {
    NotifyChild(message, "scoring");
  } else {
    GameObject::HandleMessage(message, sender, verifyMode, isValid);
  }
}

}  // namespace pimbrook
