/*
 * Clips the frame on each axis with Clip, then moves each texture edge inward by the pixels cut
 * off that side, so the part still shown keeps its texels. The edges are then divided by the
 * texture's size to give coordinates from 0 to 1.
 */
#include "objects/frame_vertices.h"

#include <algorithm>

namespace pimbrook {

namespace {

struct Span {
  std::int64_t low, high;        // on the screen
  std::int64_t cutLow, cutHigh;  // 0 or negative: how much was cut off
};

// The screen keeps low only above 0 and cuts high from limit + 1 on.
Span Clip(std::int64_t start, std::int64_t length, std::int64_t limit) {
  // With limit 800, start -10 and length 50 give low 0, cutLow -10 and high 40. Start 780 and
  // length 50 give high 830, so cutHigh becomes -30 and high 800.
  Span span{};
  if (start > 0) {
    span.low = start;
  } else {
    span.low = 0;
    span.cutLow = start;
  }
  span.high = start + length;
  if (span.high >= limit + 1) {
    span.cutHigh = limit - span.high;
    span.high = limit;
  }
  return span;
}

float Clamp(double value, double high) { return static_cast<float>(std::clamp(value, 0.0, high)); }

}  // namespace

void FrameVertices(const AnimationFrame& frame, std::int64_t x0, std::int64_t y0, int textureWidth,
                   int textureHeight, ScreenVertex out[4]) {
  const Span x = Clip(x0, frame.Width, Device::kWidth);
  const Span y = Clip(y0, frame.Height, Device::kHeight);
  const double w = textureWidth, h = textureHeight;
  // cutLow is 0 or negative, so subtracting it moves the left edge right: a frame starting at x
  // -10 samples from textureX + 10. cutHigh is added, so it pulls the right edge left.
  const double uLeft = (frame.textureX - x.cutLow) / w;
  const double uRight = (static_cast<std::int64_t>(frame.textureX) + frame.Width + x.cutHigh) / w;
  const double vTop = (frame.textureY - y.cutLow) / h;
  const double vBottom = (static_cast<std::int64_t>(frame.textureY) + frame.Height + y.cutHigh) / h;
  const double left = x.low + 0.5, right = x.high + 0.5, top = y.low + 0.5, bottom = y.high + 0.5;
  const double corners[4][4] = {{left, bottom, uLeft, vBottom},
                                {left, top, uLeft, vTop},
                                {right, bottom, uRight, vBottom},
                                {right, top, uRight, vTop}};
  for (int i = 0; i < 4; ++i) {
    out[i] = ScreenVertex{Clamp(corners[i][0], Device::kWidth),
                          Clamp(corners[i][1], Device::kHeight),
                          0.0f,
                          1.0f,
                          0xFFFFFFFFu,
                          Clamp(corners[i][2], 1.0),
                          Clamp(corners[i][3], 1.0)};
  }
}

}  // namespace pimbrook
