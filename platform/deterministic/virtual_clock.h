#pragma once
// A clock that only moves when told to: headless runs and tests.

#include <cstdint>

#include "platform/clock.h"

namespace pimbrook {

class VirtualClock : public Clock {
 public:
  std::int64_t NowMs() const override { return now_; }
  void AdvanceTo(std::int64_t ms) {
    if (ms > now_) now_ = ms;
  }
  void Advance(std::int64_t ms) { AdvanceTo(now_ + ms); }

 private:
  std::int64_t now_ = 0;
};

}  // namespace pimbrook
