#pragma once
// Named rectangles of a frame, relative to the frame's top-left corner,
// both corners included.

#include <cstdint>
#include <string>
#include <vector>

namespace pimbrook {

struct Region {
  std::string Name;
  std::int16_t X1 = 0;
  std::int16_t Y1 = 0;
  std::int16_t X2 = 0;
  std::int16_t Y2 = 0;
};

using RegionList = std::vector<Region>;

// Reads a region file (program-relative path); a first line "nothing" means
// no regions. A missing file gives the not-found box and no regions.
RegionList ReadRegionFile(const std::string& relativePath);

}  // namespace pimbrook
