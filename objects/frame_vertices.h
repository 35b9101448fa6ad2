#pragma once
// The rectangle one animation frame puts on the 800 x 600 screen: cut at
// the screen's edges, with the texture coordinates cut by as much.

#include <cstdint>

#include "animation/animation_frame.h"
#include "platform/device.h"

namespace pimbrook {

// x0, y0: the frame's top-left corner on the screen; textureWidth and
// textureHeight: the picture's own size (both above 0). Writes the strip
// (left, bottom), (left, top), (right, bottom), (right, top) in opaque
// white; corners sit half a pixel in, everything is clamped to the screen
// and to the texture.
void FrameVertices(const AnimationFrame& frame, std::int64_t x0, std::int64_t y0, int textureWidth,
                   int textureHeight, ScreenVertex out[4]);

}  // namespace pimbrook
