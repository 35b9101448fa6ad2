#pragma once
// Reproducible random numbers: a seeded generator, or a fixed sequence that
// tests choose.

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/random.h"

namespace pimbrook {

class SeededRandom : public Random {
 public:
  explicit SeededRandom(std::uint32_t seed = 1) : engine_(seed) {}
  // Two raw draws make 64 bits of fraction, mapped by hand: the standard
  // distributions may map the same draws to other numbers in another
  // library, and every build must play the same game from the same seed.
  double NextUnit() override {
    double sum = static_cast<double>(engine_());
    sum += static_cast<double>(engine_()) * 4294967296.0;
    const double unit = sum / 18446744073709551616.0;
    return unit < 1.0 ? unit : std::nextafter(1.0, 0.0);
  }
  void Seed(std::uint32_t seed) override { engine_.seed(seed); }

 private:
  std::mt19937 engine_;
};

// Returns the given values in turn, starting again after the last.
class SequenceRandom : public Random {
 public:
  explicit SequenceRandom(std::vector<double> values) : values_(std::move(values)) {}
  double NextUnit() override {
    if (values_.empty()) return 0.0;
    const double value = values_[next_ % values_.size()];
    ++next_;
    return value;
  }
  void Seed(std::uint32_t) override { next_ = 0; }

 private:
  std::vector<double> values_;
  std::size_t next_ = 0;
};

}  // namespace pimbrook
