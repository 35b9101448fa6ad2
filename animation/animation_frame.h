#pragma once
// One rectangle of an object's picture and the position rule that applies
// while it shows.

#include <cstdint>
#include <string>

namespace pimbrook {

struct AnimationFrame {
  std::string Name;
  std::string RegionName;  // the frame's own name when it has regions, else "nothing"
  std::int32_t textureX = 0;
  std::int32_t textureY = 0;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::int32_t ScreenX = 0;
  std::int32_t ScreenY = 0;
  std::int32_t FrameSetWidth = 0;
  std::int32_t FrameSetHeight = 0;
  // Where its picture edges are read (the left edge's line), for reports.
  std::string File;
  int Line = 0;
};

// The position rule: -1 keeps the coordinate, another negative value moves
// it by that many pixels towards larger coordinates, 0 or more places it.
inline std::int32_t ApplyFramePosition(std::int32_t current, std::int32_t value) {
  if (value == -1) return current;
  if (value < 0) return current - value;
  return value;
}

}  // namespace pimbrook
