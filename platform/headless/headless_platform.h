#pragma once
// Every headless service in one place; constructing one installs it as the
// platform, destroying it restores what was there before.

#include "platform/deterministic/seeded_random.h"
#include "platform/deterministic/virtual_clock.h"
#include "platform/deterministic/virtual_timer_service.h"
#include "platform/headless/headless_media_graph.h"
#include "platform/headless/recording_dialogs.h"
#include "platform/headless/recording_shell.h"
#include "platform/services.h"

namespace pimbrook {

class HeadlessPlatform {
 public:
  HeadlessPlatform() : timers(clock), media(clock) {}
  VirtualClock clock;
  VirtualTimerService timers;
  RecordingDialogs dialogs;
  RecordingShell shell;
  SeededRandom random;
  HeadlessMediaGraphFactory media;

 private:
  ScopedPlatform restore_{{.timers = &timers,
                           .clock = &clock,
                           .dialogs = &dialogs,
                           .shell = &shell,
                           .random = &random,
                           .media = &media}};
};

}  // namespace pimbrook
