/*
 * Moves a highlight through the scan targets. With one switch, a repeating timer steps it forward;
 * otherwise Next and Previous do, and Choose clicks the highlighted target. The highlight is a
 * copy of a ScanTarget, found again by SameAs in a fresh target list before each use. It therefore
 * follows an object that moved and is dropped once its target is gone. Each step places the
 * layer's pointer on the target's point.
 */
#include "logic/switch_scanner.h"

#include <algorithm>

#include "diagnostics/trace.h"
#include "logic/game_logic_layer.h"
#include "platform/services.h"
#include "render/highlight_ring.h"

namespace pimbrook {

SwitchScanner::SwitchScanner(GameLogicLayer& layer, SwitchAccess mode, int seconds)
    : m_layer(layer),
      m_eMode(mode),
      m_nIntervalMs(std::clamp(seconds, int(kMinScanSeconds), int(kMaxScanSeconds)) * 1000) {
  RestartTimer();
}

SwitchScanner::~SwitchScanner() { KillTimer(); }

void SwitchScanner::KillTimer() {
  // A timer id of 0 means no timer is running.
  if (m_nTimerID == 0) return;
  if (TimerService* timers = Platform().timers) timers->KillTimer(m_nTimerID);
  m_nTimerID = 0;
}

void SwitchScanner::RestartTimer() {
  KillTimer();
  if (m_eMode != SwitchAccess::OneSwitch) return;
  // Only one-switch mode scans by itself. The callback uses this, so the destructor kills the
  // timer.
  if (TimerService* timers = Platform().timers)
    m_nTimerID = timers->SetTimer(m_nIntervalMs, [this](TimerId) { Step(+1); });
}

int SwitchScanner::Refresh(std::vector<ScanTarget>& targets) {
  targets = FindScanTargets(m_layer);
  // The stored highlight becomes its fresh copy, whose box and point may have moved. A target that
  // is no longer found clears it and gives -1.
  if (m_highlight) {
    for (std::size_t i = 0; i < targets.size(); ++i) {
      if (targets[i].SameAs(*m_highlight)) {
        m_highlight = targets[i];
        return static_cast<int>(i);
      }
    }
  }
  m_highlight.reset();
  return -1;
}

std::optional<ScanTarget> SwitchScanner::Highlighted() {
  std::vector<ScanTarget> targets;
  Refresh(targets);
  return m_highlight;
}

void SwitchScanner::Step(int direction) {
  // Held: the move runs scripts, which may end the game and drop the layer.
  const auto layer = m_layer.weak_from_this().lock();
  std::vector<ScanTarget> targets;
  const int at = Refresh(targets);
  if (targets.empty()) return;
  const int count = static_cast<int>(targets.size());
  // Without a highlight, forward starts at the first target and backward at the last; otherwise
  // the index wraps. Example: 4 targets, at 0, backward gives (0 - 1 + 4) % 4 = 3.
  const int next = at < 0 ? (direction > 0 ? 0 : count - 1) : (at + direction + count) % count;
  m_highlight = targets[next];
  const ScanTarget target = *m_highlight;
  TraceScan("highlight", target.objectName, target.region);
  m_layer.MapMouseCoords(static_cast<std::int16_t>(target.x), static_cast<std::int16_t>(target.y));
}

// The timer starts afresh before the move: the move may end the game.
void SwitchScanner::Next() {
  RestartTimer();
  Step(+1);
}

void SwitchScanner::Previous() {
  RestartTimer();
  Step(-1);
}

void SwitchScanner::Choose() {
  const auto layer = m_layer.weak_from_this().lock();
  std::vector<ScanTarget> targets;
  // Nothing is clicked when no target is highlighted or the highlighted one is gone.
  if (Refresh(targets) < 0) return;
  const ScanTarget target = *m_highlight;
  // The child sees what the press did before the highlight moves on.
  RestartTimer();
  TraceScan("choose", target.objectName, target.region);
  m_layer.MapMouseClick(static_cast<std::int16_t>(target.x), static_cast<std::int16_t>(target.y));
}

void SwitchScanner::RefreshDirectX(Device& device, std::int32_t, std::int32_t) {
  std::vector<ScanTarget> targets;
  // The ring is drawn only while the highlighted target is still among the targets.
  if (Refresh(targets) < 0) return;
  DrawHighlightRing(device, m_highlight->left, m_highlight->top, m_highlight->right, m_highlight->bottom);
}

}  // namespace pimbrook
