// Hit testing: is the pointer on an object, which region is under it, and
// the walk that hands a pointer action to every object of a tree.

#include "objects/game_object.h"
#include "util/text.h"

namespace pimbrook {

// With y == -1 only the horizontal span is tested: x must lie in [xpos, xpos + Width). Otherwise
// the point must lie in the bounding box with its far edges included. It must also lie strictly
// inside a current frame, and the first frame containing it decides. That frame counts only when
// its textureX and textureY are not negative.
bool GameObject::AreWeOnTheObject(std::int16_t x, std::int16_t y) const {
  if (!m_texture) return false;
  if (y == -1) {
    const int dx = x - xpos;
    return dx >= 0 && dx < Width;
  }
  const int dx = x - xpos;
  const int dy = y - ypos;
  if (dx < 0 || dy < 0 || dx > Width || dy > Height) return false;
  for (const auto& frame : m_cCurrentFrames) {
    const int fx = ApplyFramePosition(xpos, frame->ScreenX);
    const int fy = ApplyFramePosition(ypos, frame->ScreenY);
    if (fx < x && x < fx + frame->Width && fy < y && y < fy + frame->Height)
      return frame->textureX >= 0 && frame->textureY >= 0;
  }
  return false;
}

// The last current frame containing the point, edges included, wins, and its RegionName selects
// the region list. The point is then taken relative to that frame. nullopt means no region list
// applies; an empty string means none of the regions covers the point. When regions overlap, the
// last one in the list wins.
std::optional<std::string> GameObject::RegionUnder(std::int16_t x, std::int16_t y) const {
  if (m_cFrameRegions.Empty()) return std::nullopt;
  const AnimationFrame* winner = nullptr;
  int relativeX = 0;
  int relativeY = 0;
  for (const auto& frame : m_cCurrentFrames) {
    const int fx = ApplyFramePosition(xpos, frame->ScreenX);
    const int fy = ApplyFramePosition(ypos, frame->ScreenY);
    if (fx <= x && x <= fx + frame->Width && fy <= y && y <= fy + frame->Height) {
      winner = frame.get();
      relativeX = x - fx;
      relativeY = y - fy;
    }
  }
  const RegionList* regions = winner ? m_cFrameRegions.Find(winner->RegionName) : nullptr;
  if (!winner || EqualsNoCase(winner->RegionName, "nothing") || !regions || regions->empty())
    return std::nullopt;
  std::string found;
  for (const Region& region : *regions)
    if (region.X1 <= relativeX && relativeX <= region.X2 && region.Y1 <= relativeY && relativeY <= region.Y2)
      found = region.Name;
  return found;
}

std::string GameObject::LookUpRegion(std::int16_t x, std::int16_t y) {
  std::optional<std::string> found = RegionUnder(x, y);
  if (!found) {
    m_strCurrentRegion.clear();
    return {};
  }
  // No region hit: the region found before stays current.
  if (!found->empty()) m_strCurrentRegion = *found;
  return std::move(*found);
}

// The action for the current state's script is built in one of three ways. A visible object given
// -1, -1 gets the action alone. A visible object under the pointer gets the region name plus the
// action, e.g. "lidclick". In any other case it gets the action plus "not", e.g. "clicknot".
void GameObject::UpdateGameObject(std::int16_t x, std::int16_t y, const std::string& action) {
  auto keepAlive = Self();
  std::string composed;
  if (x == -1 && y == -1 && Visible) {
    composed = action;
  } else if (Visible && AreWeOnTheObject(x, y)) {
    composed = LookUpRegion(x, y) + action;
  } else {
    composed = action + "not";
  }
  if (m_ptrCurrObjState) RunScript(m_ptrCurrObjState->ScriptState, composed);
  // Children get coordinates relative to this object's position, narrowed back to 16 bits, and
  // only visible children are visited.
  const auto childX = static_cast<std::int16_t>(x - xpos);
  const auto childY = static_cast<std::int16_t>(y - ypos);
  for (const auto& child : m_children.Snapshot())
    if (child && child->Visible) child->UpdateGameObject(childX, childY, action);
}

std::string GameObject::PeekCurrentState(std::int16_t x, std::int16_t y, const std::string& action) {
  // Off the object the answer is "nothing". On it, LookUpRegion still updates the current region.
  if (!AreWeOnTheObject(x, y)) return "nothing";
  return LookUpRegion(x, y) + action;
}

}  // namespace pimbrook
