/*
 * Finds what a switch user can click on the screens being shown. A Collector walks each screen's
 * visible tree, skipping the cursor objects and their children. Each named region of an object's
 * current frames becomes a ScanTarget, or else the object as a whole does, when FindPoint finds a
 * point inside it that passes the object's own hit test and region look-up and the object's script
 * answers the cursor's click word. Each screen's targets are sorted into reading order on their
 * own. SceneOf gathers from the logic layer what FindScanTargets needs.
 */
#include "logic/scan_targets.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <set>

#include "logic/game_logic_layer.h"
#include "objects/game_object.h"
#include "util/text.h"

namespace pimbrook {

namespace {

using ScanChoice = GameObject::ScanChoice;

struct Point {
  int x, y;
};

// Searches the box (parent's coordinates) for a point that passes test,
// from its centre outwards.
template <typename Test>
std::optional<Point> FindPoint(int left, int top, int right, int bottom, const Test& test) {
  // An inverted box has no points. Only points whose offsets from the centre are both multiples of
  // kStep are tried, ring by ring by the larger offset, so nearer points win. The last ring tried
  // is the first one at least reach out, and it covers every grid point in the box. Example: box
  // 0..10 by 0..4 gives centre (5,2), reach 5 and rings 0, 3 and 6; on ring 6, x = -1 and x = 11
  // fall outside and are skipped.
  if (right < left || bottom < top) return std::nullopt;
  const int cx = left + (right - left) / 2;
  const int cy = top + (bottom - top) / 2;
  const int reach = std::max({cx - left, right - cx, cy - top, bottom - cy});
  constexpr int kStep = 3;
  for (int ring = 0; ring <= reach + kStep - 1; ring += kStep) {
    for (int dy = -ring; dy <= ring; dy += kStep) {
      for (int dx = -ring; dx <= ring; dx += kStep) {
        if (std::max(std::abs(dx), std::abs(dy)) < ring) continue;  // inner rings are done
        const int x = cx + dx, y = cy + dy;
        if (x < left || x > right || y < top || y > bottom) continue;
        if (test(x, y)) return Point{x, y};
      }
    }
    if (ring == 0 && reach == 0) break;
  }
  return std::nullopt;
}

// Collects the targets of one screen tree. word_ is the click word ("hand" gives
// "handmouseclick"), and pointers_ holds the cursor objects, compared by address.
class Collector {
 public:
  Collector(const std::string& cursor, std::vector<const GameObject*> pointers)
      : word_(cursor + "mouseclick"), pointers_(std::move(pointers)) {}

  // Walks a screen: only what is drawn is shown, so an invisible object's
  // subtree is skipped. (ox, oy): the screen position of the object's parent.
  void Walk(const std::shared_ptr<GameObject>& object, int ox, int oy) {
    if (!object || !object->Visible) return;
    // A cursor object is left out together with all its children.
    if (std::find(pointers_.begin(), pointers_.end(), object.get()) != pointers_.end()) return;
    Consider(object, ox, oy);
    // Children are walked from a snapshot, offset by this object's position, because this object
    // is their parent.
    for (const auto& child : object->Children().Snapshot()) Walk(child, ox + object->xpos, oy + object->ypos);
  }

  std::vector<ScanTarget> Take() { return std::move(targets_); }

 private:
  // PutIn objects answer every click. Otherwise the action is the full statement key: region
  // "door" with cursor "hand" gives "doorhandmouseclick", and the whole object uses
  // "handmouseclick" alone.
  bool Answers(const GameObject& object, const std::string& action) const {
    if (object.Scan == ScanChoice::PutIn) return true;
    const std::vector<std::string> on = object.StatementsFor(action);
    // A script that does the same for a click anywhere does not answer this one.
    return !on.empty() && on != object.StatementsFor(word_ + "not");
  }

  // Box and point come in parent's coordinates and are moved to screen coordinates by adding the
  // parent's screen position.
  void Add(const std::shared_ptr<GameObject>& object, const std::string& region, int ox, int oy, int left,
           int top, int right, int bottom, Point at) {
    ScanTarget target;
    target.object = object;
    target.objectName = object->ObjectName;
    target.region = region;
    target.left = ox + left;
    target.top = oy + top;
    target.right = ox + right;
    target.bottom = oy + bottom;
    target.x = ox + at.x;
    target.y = oy + at.y;
    targets_.push_back(std::move(target));
  }

  void Consider(const std::shared_ptr<GameObject>& object, int ox, int oy) {
    GameObject& o = *object;
    if (o.Scan == ScanChoice::LeftOut || !o.DirectDrawingSurface()) return;
    const auto on = [&o](int x, int y) {
      return o.AreWeOnTheObject(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
    };
    // Each named region of the current frames, once.
    std::set<std::string> seen;
    bool anyRegion = false;
    for (const auto& frame : o.CurrentFrames()) {
      // A missing frame, a frame with no region list, or a frame whose regions are named "nothing"
      // is passed over.
      const RegionList* regions = frame ? o.FrameRegions(frame->RegionName) : nullptr;
      if (!regions || EqualsNoCase(frame->RegionName, "nothing")) continue;
      const int fx = ApplyFramePosition(o.xpos, frame->ScreenX);
      const int fy = ApplyFramePosition(o.ypos, frame->ScreenY);
      for (const Region& region : *regions) {
        // Names are folded before they go into seen, so "Door" and "door" count as one region. A
        // name is marked seen before it is tested, so a later frame does not try it again.
        if (region.Name.empty() || !seen.insert(FoldCopy(region.Name)).second) continue;
        const int l = fx + region.X1, t = fy + region.Y1, r = fx + region.X2, b = fy + region.Y2;
        // The point must be on the object, and the region look-up must name this region there, so
        // overlapped regions only count where the look-up returns this one.
        const auto point = FindPoint(l, t, r, b, [&](int x, int y) {
          if (!on(x, y)) return false;
          const auto found = o.RegionUnder(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
          return found && EqualsNoCase(*found, region.Name);
        });
        if (!point || !Answers(o, region.Name + word_)) continue;
        Add(object, region.Name, ox, oy, l, t, r, b, *point);
        anyRegion = true;
      }
    }
    // An object with at least one region target is not also offered as a whole.
    if (anyRegion) return;
    // The object as a whole, at a point that is on no region.
    const int l = o.xpos, t = o.ypos, r = o.xpos + o.Width, b = o.ypos + o.Height;
    const auto point = FindPoint(l, t, r, b, [&](int x, int y) {
      if (!on(x, y)) return false;
      const auto found = o.RegionUnder(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
      return !found || found->empty();
    });
    if (point && Answers(o, word_)) Add(object, {}, ox, oy, l, t, r, b, *point);
  }

  std::string word_;
  std::vector<const GameObject*> pointers_;
  std::vector<ScanTarget> targets_;
};

}  // namespace

// Two targets match when their weak pointers share an owner (two empty ones match too) and their
// region names are equal without regard to case; objectName is not compared.
bool ScanTarget::SameAs(const ScanTarget& other) const {
  return !object.owner_before(other.object) && !other.object.owner_before(object) &&
         EqualsNoCase(region, other.region);
}

void SortInReadingOrder(std::vector<ScanTarget>& targets) {
  const auto centreY = [](const ScanTarget& t) { return t.top + (t.bottom - t.top) / 2; };
  const auto centreX = [](const ScanTarget& t) { return t.left + (t.right - t.left) / 2; };
  std::stable_sort(targets.begin(), targets.end(),
                   [&](const ScanTarget& a, const ScanTarget& b) { return centreY(a) < centreY(b); });
  // Rows are anchored at their first target: each following centre no more than kScanRowBand below
  // it joins the row, and the next one starts a new row. Example: centre heights 10, 45 and 60
  // give one row of 10 and 45 (band up to 50) and a new row at 60. Each row is then ordered by
  // centre x.
  for (auto row = targets.begin(); row != targets.end();) {
    const int rowTop = centreY(*row);
    auto end = std::find_if(row, targets.end(),
                            [&](const ScanTarget& t) { return centreY(t) > rowTop + kScanRowBand; });
    std::stable_sort(row, end,
                     [&](const ScanTarget& a, const ScanTarget& b) { return centreX(a) < centreX(b); });
    row = end;
  }
}

ScanScene SceneOf(const GameLogicLayer& layer) {
  ScanScene scene;
  scene.current = layer.CurrentScreen();
  scene.tools = layer.ToolsScreen();
  scene.cursors = layer.CursorsScreen();
  // The tray counts only when the layer's tools setting is "on", in any case.
  scene.toolsShown = EqualsNoCase(layer.ToolsShown(), "on");
  scene.exitQuestion = layer.ExitDialog();
  scene.cursor = layer.CurrentCursor();
  // Raw addresses of the two cursor objects; Walk skips any object found at one of them.
  scene.pointers = {layer.Cursor().get(), layer.PersonCursor().get()};
  return scene;
}

std::vector<ScanTarget> FindScanTargets(const ScanScene& scene) {
  const auto collect = [&](const std::shared_ptr<GameObject>& screen) {
    Collector collector(scene.cursor, scene.pointers);
    collector.Walk(screen, 0, 0);
    std::vector<ScanTarget> found = collector.Take();
    SortInReadingOrder(found);
    return found;
  };
  // The exit question stands in front of everything: only its answers.
  if (scene.exitQuestion) return collect(scene.cursors);
  // Each screen is collected and sorted on its own, so the tray's targets always follow the
  // screen's, wherever they lie.
  std::vector<ScanTarget> targets = collect(scene.current);
  if (scene.toolsShown) {
    std::vector<ScanTarget> tray = collect(scene.tools);
    targets.insert(targets.end(), tray.begin(), tray.end());
  }
  return targets;
}

}  // namespace pimbrook
