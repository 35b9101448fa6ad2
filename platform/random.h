#pragma once
// Uniform random numbers in [0, 1), reseedable.

#include <cstdint>

namespace pimbrook {

class Random {
 public:
  virtual ~Random() = default;
  virtual double NextUnit() = 0;
  virtual void Seed(std::uint32_t seed) = 0;
};

}  // namespace pimbrook
