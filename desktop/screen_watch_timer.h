#pragma once
// pimbrook --watch: looks at the current screen's files four times a
// second on the window's thread and reloads the screen when an author has
// changed them (CurrentScreenWatch). Looking at the files' times rather
// than being told of changes also sees an editor that saves by renaming a
// new file over the old one.

#include <QTimer>

#include "run/screen_watch.h"

namespace pimbrook {

class ScreenWatchTimer {
 public:
  static constexpr int kLookIntervalMs = 250;

  ScreenWatchTimer();
  ScreenWatchTimer(const ScreenWatchTimer&) = delete;
  ScreenWatchTimer& operator=(const ScreenWatchTimer&) = delete;

 private:
  void Look();

  QTimer timer_;
  CurrentScreenWatch watch_;
};

}  // namespace pimbrook
