/*
 * Keeps timers in a map ordered by id and fires them only from Advance, which steps the virtual
 * clock from one due time to the next until the target is reached. PauseAll and ResumeAll turn
 * each stored due time into time left and back, using the clock's time at that call.
 */
#include "platform/deterministic/virtual_timer_service.h"

#include <algorithm>

namespace pimbrook {

TimerId VirtualTimerService::SetTimer(int intervalMs, TimerCallback callback) {
  const int interval = std::max(intervalMs, kMinimumIntervalMs);
  const TimerId id = nextId_++;
  // A timer set while paused stores its interval as time left, which ResumeAll later adds to the
  // clock.
  timers_.emplace(id, Timer{interval, (paused_ ? 0 : clock_.NowMs()) + interval, std::move(callback)});
  return id;
}

void VirtualTimerService::PauseAll() {
  if (paused_) return;
  paused_ = true;
  for (auto& [id, timer] : timers_) timer.due -= clock_.NowMs();
}

void VirtualTimerService::ResumeAll() {
  if (!paused_) return;
  paused_ = false;
  for (auto& [id, timer] : timers_) timer.due += clock_.NowMs();
}

bool VirtualTimerService::KillTimer(TimerId id) { return timers_.erase(id) != 0; }

void VirtualTimerService::Advance(std::int64_t ms) {
  const std::int64_t target = clock_.NowMs() + std::max<std::int64_t>(ms, 0);
  while (!paused_) {
    auto next = timers_.end();
    for (auto it = timers_.begin(); it != timers_.end(); ++it)
      if (it->second.due <= target && (next == timers_.end() || it->second.due < next->second.due)) next = it;
    if (next == timers_.end()) break;
    clock_.AdvanceTo(next->second.due);
    // The next due time is set before the callback runs, so the loop re-checks this timer against
    // the target.
    next->second.due += next->second.intervalMs;
    // The callback may kill this timer or create others: call a copy.
    const TimerId id = next->first;
    TimerCallback callback = next->second.callback;
    callback(id);
  }
  // The clock ends on the target even when no timer fired or the service is paused.
  clock_.AdvanceTo(target);
}

}  // namespace pimbrook
