/*
 * Runs each timer on its own heap-allocated QTimer, keyed by a non-zero id, with the callback held
 * in a shared pointer. Each timeout goes through Fire, which looks the id up again, so a killed
 * timer does nothing. PauseAll stops every QTimer, SetTimer leaves new timers stopped while
 * paused, and ResumeAll restarts them all.
 */
#include "platform/qt/qt_timer_service.h"

#include <QTimer>
#include <algorithm>

namespace pimbrook {

QtTimerService::~QtTimerService() {
  for (auto& [id, entry] : timers_) delete entry.timer;
}

TimerId QtTimerService::SetTimer(int intervalMs, TimerCallback callback) {
  do {
    ++lastId_;
  } while (lastId_ == 0 || timers_.count(lastId_) != 0);
  const TimerId id = lastId_;
  auto* timer = new QTimer;
  timer->setTimerType(Qt::PreciseTimer);
  // Intervals below kMinimumIntervalMs are raised to it.
  timer->setInterval(std::max(intervalMs, kMinimumIntervalMs));
  QObject::connect(timer, &QTimer::timeout, [this, id] { Fire(id); });
  timers_[id] = Entry{timer, std::make_shared<TimerCallback>(std::move(callback))};
  if (!paused_) timer->start();
  return id;
}

void QtTimerService::PauseAll() {
  paused_ = true;
  for (auto& [id, entry] : timers_) entry.timer->stop();
}

void QtTimerService::ResumeAll() {
  if (!paused_) return;
  paused_ = false;
  for (auto& [id, entry] : timers_) entry.timer->start();
}

bool QtTimerService::KillTimer(TimerId id) {
  auto found = timers_.find(id);
  if (found == timers_.end()) return false;
  found->second.timer->stop();
  // The timer may be the one whose signal is being delivered.
  found->second.timer->deleteLater();
  timers_.erase(found);
  return true;
}

void QtTimerService::Fire(TimerId id) {
  auto found = timers_.find(id);
  if (found == timers_.end()) return;
  // This copy keeps the callback alive even if the callback kills its own timer and the entry is
  // erased.
  const std::shared_ptr<TimerCallback> callback = found->second.callback;
  if (*callback) (*callback)(id);
}

}  // namespace pimbrook
