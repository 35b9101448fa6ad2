#pragma once
// Every headless service in one place; constructing one installs it as the
// platform, destroying it restores what was there before.

#include "platform/headless/headless_media_graph.h"
#include "platform/headless/recording_dialogs.h"
#include "platform/headless/recording_shell.h"
#include "platform/headless/seeded_random.h"
#include "platform/headless/virtual_clock.h"
#include "platform/headless/virtual_timer_service.h"
#include "platform/services.h"

namespace pimbrook {

class HeadlessPlatform {
 public:
  HeadlessPlatform() : timers(clock), media(clock) {
    PlatformServices& services = Platform();
    services.timers = &timers;
    services.clock = &clock;
    services.dialogs = &dialogs;
    services.shell = &shell;
    services.random = &random;
    services.media = &media;
  }
  VirtualClock clock;
  VirtualTimerService timers;
  RecordingDialogs dialogs;
  RecordingShell shell;
  SeededRandom random;
  HeadlessMediaGraphFactory media;

 private:
  ScopedPlatform restore_;
};

}  // namespace pimbrook
