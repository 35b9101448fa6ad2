#pragma once
// Timers on a virtual clock: Advance(ms) fires every due timer in time order
// (ties in the order the timers were created), moving the clock to each
// firing time first.

#include <cstdint>
#include <map>

#include "platform/deterministic/virtual_clock.h"
#include "platform/timer_service.h"

namespace pimbrook {

class VirtualTimerService : public TimerService {
 public:
  explicit VirtualTimerService(VirtualClock& clock) : clock_(clock) {}

  TimerId SetTimer(int intervalMs, TimerCallback callback) override;
  bool KillTimer(TimerId id) override;
  // While paused the clock moves on and no timer fires; each timer keeps
  // the time it had left.
  void PauseAll() override;
  void ResumeAll() override;

  void Advance(std::int64_t ms);
  std::size_t ActiveCount() const { return timers_.size(); }
  VirtualClock& Clock() { return clock_; }

 private:
  struct Timer {
    int intervalMs;
    std::int64_t due;
    TimerCallback callback;
  };

  VirtualClock& clock_;
  std::map<TimerId, Timer> timers_;  // ordered by id: creation order
  TimerId nextId_ = 1;
  bool paused_ = false;  // then due holds the time left, not a time
};

}  // namespace pimbrook
