#include "render/highlight_ring.h"

#include <algorithm>
#include <cstdint>

#include "platform/device.h"

namespace pimbrook {

namespace {

// From the box outwards: a dark edge, a wide bright band, a dark edge.
struct Band {
  int width;
  std::uint32_t argb;
};
constexpr Band kBands[] = {{2, 0xFF000000u}, {5, 0xFFFFD400u}, {2, 0xFF000000u}};

bool FillRect(Device& device, int left, int top, int right, int bottom, std::uint32_t argb) {
  if (right <= left || bottom <= top) return true;
  const auto vertex = [argb](int x, int y) {
    return ScreenVertex{static_cast<float>(x), static_cast<float>(y), 0.0f, 1.0f, argb, 0.0f, 0.0f};
  };
  const ScreenVertex strip[4] = {vertex(left, bottom), vertex(left, top), vertex(right, bottom),
                                 vertex(right, top)};
  return device.DrawTriangleStrip(strip, 4);
}

// A frame of the given width around the rectangle [left, right) x [top, bottom).
bool FillFrame(Device& device, int left, int top, int right, int bottom, int width, std::uint32_t argb) {
  return FillRect(device, left - width, top - width, right + width, top, argb) &&
         FillRect(device, left - width, bottom, right + width, bottom + width, argb) &&
         FillRect(device, left - width, top, left, bottom, argb) &&
         FillRect(device, right, top, right + width, bottom, argb);
}

}  // namespace

bool DrawHighlightRing(Device& device, int left, int top, int right, int bottom) {
  int thickness = 0;
  for (const Band& band : kBands) thickness += band.width;
  // Pixel edges: the box covers [left, right + 1); the ring stays inside the screen.
  int l = std::clamp(left, thickness, Device::kWidth - thickness - 1);
  int t = std::clamp(top, thickness, Device::kHeight - thickness - 1);
  int r = std::clamp(right + 1, l + 1, Device::kWidth - thickness);
  int b = std::clamp(bottom + 1, t + 1, Device::kHeight - thickness);
  device.SetTexture(nullptr);
  device.SetAlphaBlending(false);
  bool drawn = true;
  for (const Band& band : kBands) {
    drawn = drawn && FillFrame(device, l, t, r, b, band.width, band.argb);
    l -= band.width;
    t -= band.width;
    r += band.width;
    b += band.width;
  }
  device.SetAlphaBlending(true);
  device.SetBlendMode(BlendMode::AlphaInverseAlpha);
  return drawn;
}

}  // namespace pimbrook
