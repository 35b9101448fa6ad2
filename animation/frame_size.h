#pragma once
// The size an object takes from the frame it shows.

#include <cstdint>

#include "animation/animation_frame.h"

namespace pimbrook {

struct FrameSize {
  std::int16_t width;
  std::int16_t height;
};

// The frame set's size where the frame gives one, else the frame's own.
inline FrameSize ShownSize(const AnimationFrame& frame) {
  if (frame.FrameSetWidth == 0 && frame.FrameSetHeight == 0)
    return {static_cast<std::int16_t>(frame.Width), static_cast<std::int16_t>(frame.Height)};
  return {static_cast<std::int16_t>(frame.FrameSetWidth), static_cast<std::int16_t>(frame.FrameSetHeight)};
}

}  // namespace pimbrook
