// Screens, and the tool tray: the screen named "tools".

#include <initializer_list>
#include <string_view>

#include "objects/object_types.h"
#include "program/file_helpers.h"
#include "util/text.h"

namespace pimbrook {

// The tray flag is fixed here, after the base load, from the object's name; the add, remove and
// turn-on paths below relayout only when it is set.
void ScreenObject::LoadObject(const std::string& objType, const std::string& objName,
                              const std::string& dataFileName, std::int16_t depth,
                              const std::shared_ptr<MessageTarget>& parent, std::int16_t& width,
                              std::int16_t& height, const std::string& children,
                              const std::string& preferences, std::int32_t drawingSurface) {
  GameObject::LoadObject(objType, objName, dataFileName, depth, parent, width, height, children, preferences,
                         drawingSurface);
  m_bToolTray = ::pimbrook::IsToolTray(ObjectName);
}

// Each of these three overrides lets the base change the children or the visibility first, so the
// tray layout is worked out from the resulting set.
void ScreenObject::AddChildObject(const std::shared_ptr<GameObject>& newObject) {
  GameObject::AddChildObject(newObject);
  if (m_bToolTray) LayOutToolTray();
}

void ScreenObject::RemoveChild(std::string_view name) {
  GameObject::RemoveChild(name);
  if (m_bToolTray) LayOutToolTray();
}

void ScreenObject::TurnOn() {
  GameObject::TurnOn();
  if (m_bToolTray) LayOutToolTray();
}

// Two layouts. With fewer than 9 children, all tools sit in one row and every other child is
// hidden. Otherwise the non-tool children act as scroll arrows and a window of six tools starts at
// m_nScrollOffset.
void ScreenObject::LayOutToolTray() {
  const auto children = Children().Snapshot();
  const auto isTool = [](const GameObject& child) { return EqualsNoCase(child.ObjectType, "tool"); };
  constexpr std::int16_t kRow = 500;
  // The count includes non-tool children and null entries. In this branch the third tool (k = 2)
  // goes to x = 60 + 85 * 2 = 230.
  if (children.size() < 9) {
    std::int16_t k = 0;
    for (const auto& child : children) {
      if (!child) continue;
      if (isTool(*child)) {
        child->xpos = static_cast<std::int16_t>(60 + 85 * k++);
        child->ypos = kRow;
        child->Visible = true;
      } else {
        child->Visible = false;
      }
    }
    return;
  }
  // Non-tool children are placed in order: the first at x = 15, then 620, 670 and so on (570 + 50
  // * arrows).
  int arrows = 0;
  int tools = 0;
  for (const auto& child : children) {
    if (!child) continue;
    if (!isTool(*child)) {
      child->xpos = static_cast<std::int16_t>(arrows == 0 ? 15 : 570 + 50 * arrows);
      child->ypos = kRow;
      child->Visible = true;
      ++arrows;
      continue;
    }
    // This is the tool's place in the visible window. For example, with offset 2, tools 2 to 7
    // show, and tool 2 lands at x = 60.
    const int shown = tools - m_nScrollOffset;
    if (shown >= 0 && shown < 6) {
      child->xpos = static_cast<std::int16_t>(60 + 85 * shown);
      child->ypos = kRow;
      child->Visible = true;
    } else {
      child->Visible = false;
    }
    ++tools;
  }
}

void ScreenObject::HandleMessage(const std::string& message, const std::shared_ptr<GameObject>& sender,
                                 bool verifyMode, bool isValid) {
  auto keepAlive = Self();
  const auto count = [&] { return static_cast<int>(Children().Count()); };
  const auto isTool = [](const GameObject& child) { return EqualsNoCase(child.ObjectType, "tool"); };
  // Case-insensitive match on names. Each RemoveChild call relays out the tray again when this is
  // the tray, so removal walks a snapshot rather than the live list.
  const auto removeToolsBut = [&](std::initializer_list<std::string_view> kept) {
    for (const auto& child : Children().Snapshot()) {
      if (!child || !isTool(*child)) continue;
      bool keep = false;
      for (std::string_view name : kept) keep = keep || EqualsNoCase(child->ObjectName, name);
      if (!keep) RemoveChild(child->ObjectName);
    }
  };
  const MessageVerb* verb =
      FindVerb(ScreenVerbs(), message, FirstPart(message), ::pimbrook::IsToolTray(ObjectName));
  // Messages with no screen verb go to the base handler unchanged.
  if (!verb) {
    GameObject::HandleMessage(message, sender, verifyMode, isValid);
    return;
  }
  switch (verb->verb) {
    case Verb::kAddGlobalObject:
      GameObject::HandleMessage(message, sender, verifyMode, isValid);
      // Past 7 children the window jumps to the end. For example, 10 children give offset 2. The
      // count includes the arrow children.
      if (m_bToolTray && count() > 7) {
        m_nScrollOffset = static_cast<std::int16_t>(count() - 8);
        LayOutToolTray();
      }
      break;
    case Verb::kScrollToolsOn:
      // Scrolls on only while the count still reaches offset + 6. For example, 9 children at
      // offset 3 gives 9 >= 9, so the offset becomes 4.
      if (count() >= m_nScrollOffset + 6) ++m_nScrollOffset;
      LayOutToolTray();
      break;
    case Verb::kScrollToolsBack:
      // The offset never goes below zero.
      if (m_nScrollOffset > 0) --m_nScrollOffset;
      LayOutToolTray();
      break;
    case Verb::kPassUp:
      NotifyParent(message, verifyMode, isValid);
      break;
    case Verb::kRemoveAllTools:
      removeToolsBut({"handtool"});
      break;
    case Verb::kRemoveTools:
      removeToolsBut({"handtool", "medicalbooktool"});
      break;
    case Verb::kOfferTool: {
      // The tool name is the second "_" piece. A message without one looks for an empty name.
      const auto parts = SplitNonEmpty(message, "_");
      const std::string wanted = parts.size() > 1 ? parts[1] : std::string();
      bool already = false;
      for (const auto& child : Children().Snapshot())
        if (child && EqualsNoCase(child->RootObjectName(), wanted)) already = true;
      // The checks run in a fixed order: a held tool first, then more than 11 children, then a yes
      // with the name appended, such as "tool_yes_lamp".
      if (already) {
        NotifyParent("tool_alreadyhavetool", verifyMode, isValid);
      } else if (count() > 11) {
        NotifyParent("tool_toomany", verifyMode, isValid);
      } else {
        NotifyParent("tool_yes_" + wanted, verifyMode, isValid);
      }
      break;
    }
    // Verbs that are found but not handled here fall back to the base handler.
    default:
      GameObject::HandleMessage(message, sender, verifyMode, isValid);
  }
}

}  // namespace pimbrook
