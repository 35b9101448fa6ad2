#pragma once
// Window-less timers on QTimer: callbacks run from the Qt event loop of the
// one UI thread.

#include <map>
#include <memory>

#include "platform/timer_service.h"

class QTimer;

namespace pimbrook {

class QtTimerService : public TimerService {
 public:
  QtTimerService() = default;
  ~QtTimerService() override;
  QtTimerService(const QtTimerService&) = delete;
  QtTimerService& operator=(const QtTimerService&) = delete;

  TimerId SetTimer(int intervalMs, TimerCallback callback) override;
  bool KillTimer(TimerId id) override;
  // A paused timer starts its interval afresh when resumed.
  void PauseAll() override;
  void ResumeAll() override;

 private:
  void Fire(TimerId id);

  struct Entry {
    QTimer* timer = nullptr;
    // Shared so that a callback that kills its own timer keeps running.
    std::shared_ptr<TimerCallback> callback;
  };
  std::map<TimerId, Entry> timers_;
  TimerId lastId_ = 0;
  bool paused_ = false;
};

}  // namespace pimbrook
