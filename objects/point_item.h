#pragma once
// One counter of a point system.

#include <cstdint>
#include <string>

namespace pimbrook {

struct PointItem {
  std::string m_strPointClassName;
  std::int16_t m_nPoints = 0;
};

}  // namespace pimbrook
