// Mouse input: the game's own cursor follows the pointer, and every move
// and press becomes an action word offered to the live screens in a fixed
// order: the cursors screen while the exit dialog is up, the tools screen
// while shown, then the current screen.

#include "logic/game_logic_layer.h"
#include "objects/game_object.h"
#include "program/settings.h"

namespace pimbrook {

namespace {

// The cursor picture's hot spot, and the photo hero's.
constexpr int kCursorHotX = 16, kCursorHotY = 8;
constexpr int kPersonHotX = 82, kPersonHotY = 50;

void MoveTo(const std::shared_ptr<GameObject>& object, int x, int y) {
  if (!object) return;
  object->xpos = static_cast<std::int16_t>(x);
  object->ypos = static_cast<std::int16_t>(y);
}

void Offer(const std::shared_ptr<GameObject>& screen, std::int16_t x, std::int16_t y,
           const std::string& action) {
  // Held: the action may make the layer drop the screen.
  if (const std::shared_ptr<GameObject> target = screen) target->UpdateGameObject(x, y, action);
}

}  // namespace

void GameLogicLayer::MapMouseCoords(std::int16_t x, std::int16_t y, std::int32_t) {
  auto self = weak_from_this().lock();
  m_bCursorResting = false;
  if (g_bPersonalize) MoveTo(m_objPersonCursor, x - kPersonHotX, y - kPersonHotY);
  MoveTo(m_objCursor, x - kCursorHotX, y - kCursorHotY);
  const std::string action = m_strCurrentCursor + "mouseover";
  if (m_bExitDialog) Offer(m_objCursorsScreen, x, y, action);
  if (m_strToolsShown == "on") Offer(m_objToolsScreen, x, y, action);
  Offer(m_objCurrentScreen, x, y, action);
}

void GameLogicLayer::MapMouseClick(std::int16_t x, std::int16_t y, std::int32_t) {
  auto self = weak_from_this().lock();
  m_bCursorResting = false;
  MoveTo(m_objCursor, x - kCursorHotX, y - kCursorHotY);
  const std::string action = m_strCurrentCursor + "mouseclick";
  if (m_bExitDialog) Offer(m_objCursorsScreen, x, y, action);
  if (m_strToolsShown == "on") Offer(m_objToolsScreen, x, y, action);
  if (!m_bCursorChanged) Offer(m_objCurrentScreen, x, y, action);
  m_bCursorChanged = false;
}

}  // namespace pimbrook
