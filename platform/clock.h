#pragma once
// A monotonic millisecond clock (the particles' time step).

#include <cstdint>

namespace pimbrook {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::int64_t NowMs() const = 0;
};

}  // namespace pimbrook
