#pragma once
// Switch access during play: a highlight steps through the scan targets
// (one key, or a timer, moves it; another key chooses). Moving it moves the
// game's pointer there exactly as a mouse move does, so hover states,
// sounds and tool cursors behave as under a mouse; choosing is a press
// there. The highlight's ring is drawn over the frame.

#include <optional>
#include <vector>

#include "logic/scan_targets.h"
#include "platform/timer_service.h"
#include "program/settings.h"
#include "render/drawable.h"

namespace pimbrook {

class GameLogicLayer;

class SwitchScanner : public Drawable {
 public:
  // One switch: the highlight moves every `seconds` by itself.
  SwitchScanner(GameLogicLayer& layer, SwitchAccess mode, int seconds);
  ~SwitchScanner();
  SwitchScanner(const SwitchScanner&) = delete;
  SwitchScanner& operator=(const SwitchScanner&) = delete;

  SwitchAccess Mode() const { return m_eMode; }

  // To the next or previous target (the first or last when none is
  // highlighted), wrapping round.
  void Next();
  void Previous();
  // A press on the highlighted target; nothing when none is.
  void Choose();

  // The targets now, and the one highlighted (none when it is gone).
  std::vector<ScanTarget> Targets() const { return FindScanTargets(m_layer); }
  std::optional<ScanTarget> Highlighted();

  // The ring round the highlighted target.
  void RefreshDirectX(Device& device, std::int32_t offsetX, std::int32_t offsetY) override;

 private:
  // Rebuilds the list; the index of the highlighted target in it, or -1
  // (and no highlight) when it is gone.
  int Refresh(std::vector<ScanTarget>& targets);
  void Step(int direction);
  void RestartTimer();
  void KillTimer();

  GameLogicLayer& m_layer;
  SwitchAccess m_eMode;
  int m_nIntervalMs;
  std::optional<ScanTarget> m_highlight;
  TimerId m_nTimerID = 0;
};

}  // namespace pimbrook
