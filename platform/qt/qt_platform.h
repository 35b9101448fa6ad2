#pragma once
// The real services of a windowed run; constructing one installs it as the
// platform, destroying it restores what was there before.

#include <QElapsedTimer>

#include "platform/clock.h"
#include "platform/deterministic/seeded_random.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_shell.h"
#include "platform/qt/qt_timer_service.h"
#include "platform/services.h"

namespace pimbrook {

class QtClock : public Clock {
 public:
  QtClock() { elapsed_.start(); }
  std::int64_t NowMs() const override { return elapsed_.elapsed(); }

 private:
  QElapsedTimer elapsed_;
};

class QtPlatform {
 public:
  QtPlatform();

  QtTimerService timers;
  QtClock clock;
  QtDialogs dialogs;
  QtShell shell;
  SeededRandom random;

 private:
  ScopedPlatform restore_{
      {.timers = &timers, .clock = &clock, .dialogs = &dialogs, .shell = &shell, .random = &random}};
};

}  // namespace pimbrook
