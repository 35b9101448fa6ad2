#pragma once
// The software device's busiest loops, one row at a time: a point sprite's
// bilinear samples landing on the back buffer, and a picture's texels
// copied or blended. Each has a plain loop, a pixel's channels at a time
// in a 64-bit word (software_device_words.h), and a vector loop
// (platform/vector128.h) that gives the very same pixels; the plain one
// serves processors and pages without the vectors and tests the other.

#include <cstdint>

#include "platform/software_device_pixels.h"

namespace pimbrook::rows {

using pixels::Landing;

// True when this build has the vector loops.
bool VectorsBuiltIn();

// Where each column of a point sprite samples its texture: the texel pair
// (inside the texture) and the fraction between them in 1/256 texel.
struct SpriteColumns {
  static constexpr int kMost = 258;
  int first[kMost + 1];
  int second[kMost + 1];
  std::uint32_t fraction[kMost + 1];
  // The fraction in both 16-bit halves, twice per column: four channel
  // weights, so the vector loop reads two columns' weights at once.
  std::uint32_t spread[2 * (kMost + 1)];

  void Set(int column, int firstTexel, int secondTexel, std::uint32_t fractionOf256);
};

// One row of a sprite: the texture rows above and below its samples, and
// the fraction between them.
struct SpriteRow {
  const std::uint32_t* upper;
  const std::uint32_t* lower;
  std::uint32_t fraction;
};

// count pixels of line, from the sprite's first column on: samples times
// diffuse, landed.
void DrawSpriteRow(bool vectors, std::uint32_t* line, long count, const SpriteColumns& columns,
                   const SpriteRow& row, std::uint32_t diffuse, Landing landing);

// count texels times diffuse landed on line. With cleared, the line has
// not been filled since the last clear: it is taken as all *cleared, and
// every pixel of it is written.
void DrawPictureRow(bool vectors, std::uint32_t* line, const std::uint32_t* texels, long count,
                    std::uint32_t diffuse, Landing landing, const std::uint32_t* cleared);

}  // namespace pimbrook::rows
