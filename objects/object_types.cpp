#include "objects/object_types.h"

#include "util/text.h"

namespace pimbrook {

void ScreenObject::LoadObject(const std::string& objType, const std::string& objName,
                              const std::string& dataFileName, std::int16_t depth,
                              const std::shared_ptr<MessageTarget>& parent, std::int16_t& width,
                              std::int16_t& height, const std::string& children,
                              const std::string& preferences, std::int32_t drawingSurface) {
  GameObject::LoadObject(objType, objName, dataFileName, depth, parent, width, height, children, preferences,
                         drawingSurface);
  m_bToolTray = EqualsNoCase(ObjectName, "tools");
}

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

}  // namespace pimbrook
