#pragma once
// Switch access: what on the screen answers a click, computed from what is
// shown at this moment. Every shown object whose current script reacts to a
// click on it, or each such region of its current frames, is a target;
// while the exit question is up only the cursors screen counts. Targets come
// in reading order of their centres (rows top to bottom, each left to
// right), the tray's after the screen's.

#include <memory>
#include <string>
#include <vector>

namespace pimbrook {

class GameLogicLayer;
class GameObject;

struct ScanTarget {
  std::weak_ptr<GameObject> object;
  std::string objectName;
  // The region's name; empty for the whole object.
  std::string region;
  // The box the highlight goes round, in screen pixels, corners included.
  int left = 0, top = 0, right = 0, bottom = 0;
  // Where the pointer goes: a point the object's own hit test (and region
  // look-up) puts on the target.
  int x = 0, y = 0;

  bool SameAs(const ScanTarget& other) const;
};

// Centres whose heights differ by at most this many pixels share a row.
inline constexpr int kScanRowBand = 40;

// What the targets are taken from: the screens shown and the pointer.
struct ScanScene {
  std::shared_ptr<GameObject> current, tools, cursors;
  bool toolsShown = false;
  bool exitQuestion = false;
  // The cursor's name: a click is this followed by "mouseclick".
  std::string cursor = "hand";
  // The cursor objects follow the pointer; they are never targets.
  std::vector<const GameObject*> pointers;
};

ScanScene SceneOf(const GameLogicLayer& layer);
std::vector<ScanTarget> FindScanTargets(const ScanScene& scene);
inline std::vector<ScanTarget> FindScanTargets(const GameLogicLayer& layer) {
  return FindScanTargets(SceneOf(layer));
}

// Puts targets into reading order (stable for equal centres).
void SortInReadingOrder(std::vector<ScanTarget>& targets);

}  // namespace pimbrook
