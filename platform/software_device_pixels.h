#pragma once
// One pixel of the software device: texel times vertex colour, bilinear
// mixing and how a colour lands on the back buffer, in 8-bit integer
// arithmetic with rounding. The row loops (software_device_rows.h) give the
// same results several pixels at a time.

#include <algorithm>
#include <cstdint>

namespace pimbrook::pixels {

constexpr std::uint32_t kOpaque = 0xFF000000u;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

// How a source colour lands on what is there. The back buffer keeps no
// alpha: every pixel written is opaque.
enum class Landing {
  Replace,  // blending off: the source whatever its alpha
  Over,     // source alpha, inverse source alpha
  Add,      // source alpha, one
};

inline std::uint32_t Channel(std::uint32_t color, int shift) { return (color >> shift) & 0xFFu; }

inline std::uint32_t Modulate(std::uint32_t texel, std::uint32_t diffuse) {
  if (diffuse == kWhite) return texel;
  std::uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8)
    out |= ((Channel(texel, shift) * Channel(diffuse, shift) + 127) / 255) << shift;
  return out;
}

// The four texels around a sample point mixed by its fractions (1/256
// texel) to the right (fx) and down (fy).
[[gnu::always_inline]] inline std::uint32_t Bilinear(std::uint32_t t00, std::uint32_t t10, std::uint32_t t01,
                                                     std::uint32_t t11, std::uint32_t fx, std::uint32_t fy) {
  const std::uint32_t w00 = (256 - fx) * (256 - fy), w10 = fx * (256 - fy);
  const std::uint32_t w01 = (256 - fx) * fy, w11 = fx * fy;
  std::uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const std::uint32_t c = (Channel(t00, shift) * w00 + Channel(t10, shift) * w10 +
                             Channel(t01, shift) * w01 + Channel(t11, shift) * w11 + 32768) >>
                            16;
    out |= c << shift;
  }
  return out;
}

[[gnu::always_inline]] inline void Land(Landing landing, std::uint32_t& destination, std::uint32_t source) {
  if (landing == Landing::Replace) {
    destination = kOpaque | source;
    return;
  }
  const std::uint32_t a = source >> 24;
  if (a == 0) return;
  if (landing == Landing::Over && a == 255) {
    destination = kOpaque | source;
    return;
  }
  std::uint32_t out = kOpaque;
  for (int shift = 0; shift < 24; shift += 8) {
    const std::uint32_t s = Channel(source, shift);
    const std::uint32_t d = Channel(destination, shift);
    const std::uint32_t c = landing == Landing::Over ? (s * a + d * (255 - a) + 127) / 255
                                                     : std::min<std::uint32_t>(255, d + (s * a + 127) / 255);
    out |= c << shift;
  }
  destination = out;
}

}  // namespace pimbrook::pixels
