#include "desktop/screen_watch_timer.h"

#include <QApplication>
#include <iostream>

namespace pimbrook {

ScreenWatchTimer::ScreenWatchTimer() : watch_(&std::cerr) {
  QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
  timer_.start(kLookIntervalMs);
}

void ScreenWatchTimer::Look() {
  // A box waiting for an answer holds the game inside a script: the files
  // are looked at again once it is gone.
  if (QApplication::activeModalWidget()) return;
  watch_.Look();
}

}  // namespace pimbrook
