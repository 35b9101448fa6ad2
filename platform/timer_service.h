#pragma once
// Window-less timers: each SetTimer returns a fresh id, callbacks run one at
// a time on the one UI thread, KillTimer stops a timer by id (also from
// inside its own callback).

#include <cstdint>
#include <functional>

namespace pimbrook {

using TimerId = std::uint32_t;
using TimerCallback = std::function<void(TimerId)>;

class TimerService {
 public:
  virtual ~TimerService() = default;
  // Intervals below the platform minimum (10 ms) are raised to it.
  virtual TimerId SetTimer(int intervalMs, TimerCallback callback) = 0;
  // False when no timer has that id.
  virtual bool KillTimer(TimerId id) = 0;
  // Holds every timer (a hidden game stands still) until ResumeAll. Timers
  // set meanwhile wait too. Pausing twice is pausing once.
  virtual void PauseAll() = 0;
  virtual void ResumeAll() = 0;

  static constexpr int kMinimumIntervalMs = 10;
};

}  // namespace pimbrook
