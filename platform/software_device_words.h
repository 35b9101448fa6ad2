#pragma once
// The pixel arithmetic of software_device_pixels.h on all four channels at
// once, in the 16-bit lanes of one 64-bit word: the device's plain loops
// use it where the build has no 128-bit vectors (the page's plain build).
// Every lane stays below 65536 at every step, so no lane carries into the
// next, and the results are the per-channel ones exactly.

#include <cstdint>

namespace pimbrook::words {

// A pixel spread to 16-bit lanes: blue, red, green, alpha from the low
// lane up (the order two masks and one shift give).
using Word = std::uint64_t;

constexpr Word kLowBytes = 0x00FF00FF00FF00FFull;
constexpr Word EachLane(std::uint64_t n) { return n * 0x0001000100010001ull; }

inline Word Spread(std::uint32_t pixel) {
  return (pixel & 0x00FF00FFu) | (static_cast<Word>(pixel & 0xFF00FF00u) << 24);
}

// Lanes (each at most 255) back to a pixel.
inline std::uint32_t Pack(Word w) {
  return static_cast<std::uint32_t>(w & 0x00FF00FFu) | (static_cast<std::uint32_t>(w >> 24) & 0xFF00FF00u);
}

inline std::uint32_t Alpha(Word w) { return static_cast<std::uint32_t>(w >> 48); }

// (x + 127) / 255 in each lane, for x up to 255 * 255, as
// (t + t / 256) / 256 with t = x + 128.
inline Word Divide255(Word x) {
  const Word t = x + EachLane(128);
  return ((t + ((t >> 8) & kLowBytes)) >> 8) & kLowBytes;
}

// A vertex colour as two multipliers for Modulate: blue and green, red and
// alpha, each pair as low | high << 16.
struct Tint {
  Word even, odd;
  explicit Tint(std::uint32_t diffuse)
      : even((diffuse & 0xFFu) | ((diffuse >> 8 & 0xFFu) << 16)),
        odd((diffuse >> 16 & 0xFFu) | ((diffuse >> 24) << 16)) {}
};

// Texel times vertex colour per channel. (a + b * 2^32) * (c + d * 2^16)
// holds a * c in its lowest 16 bits and b * d in its highest, the cross
// products in between, none above 16 bits: two channels per multiply.
inline Word Modulate(Word texel, const Tint& tint) {
  constexpr Word kFirstAndThird = 0x000000FF000000FFull;
  const Word even = (texel & kFirstAndThird) * tint.even;
  const Word odd = (texel >> 16 & kFirstAndThird) * tint.odd;
  const Word products = (even & 0xFFFFu) | (odd & 0xFFFFu) << 16 | (even >> 16 & 0xFFFF00000000ull) |
                        (odd & 0xFFFF000000000000ull);
  return Divide255(products);
}

// Bilinear mixing of four texels with fractions fx (right) and fy (down)
// in 1/256: rows first (each lane at most 255 * 256), then the two rows,
// split into high and low bytes so every product fits its lane; rounds as
// the four-weight sum does.
inline Word Bilinear(Word t00, Word t10, Word t01, Word t11, std::uint32_t fx, std::uint32_t fy) {
  const Word upper = t00 * (256 - fx) + t10 * fx;
  const Word lower = t01 * (256 - fx) + t11 * fx;
  const Word high = (upper >> 8 & kLowBytes) * (256 - fy) + (lower >> 8 & kLowBytes) * fy;
  const Word low = (upper & kLowBytes) * (256 - fy) + (lower & kLowBytes) * fy;
  return ((high + (low >> 8 & kLowBytes) + EachLane(128)) >> 8) & kLowBytes;
}

// Source over destination, source alpha a (0 < a < 255 for the callers):
// (s * a + d * (255 - a) + 127) / 255. The result's alpha lane is not the
// pixel's: Opaque() sets it.
inline Word Over(Word source, Word destination, std::uint32_t a) {
  return Divide255(source * a + destination * (255 - a));
}

// Destination plus source times its alpha a, each lane at most 255.
inline Word Add(Word source, Word destination, std::uint32_t a) {
  const Word sum = destination + Divide255(source * a);
  const Word over = (sum >> 8 & EachLane(1)) * 0xFF;
  return (sum | over) & kLowBytes;
}

inline std::uint32_t Opaque(Word w) { return 0xFF000000u | Pack(w); }

}  // namespace pimbrook::words
