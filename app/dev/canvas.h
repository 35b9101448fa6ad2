#pragma once
// A picture being drawn in memory: 0xAARRGGBB pixels, row by row from the
// top. The starter game's pictures and the screen X-ray are drawn with it.

#include <cstdint>
#include <string>
#include <vector>

#include "render/picture_reference.h"

namespace pimbrook::dev {

using Argb = std::uint32_t;

constexpr Argb Rgb(int red, int green, int blue) {
  return 0xFF000000u | static_cast<Argb>(red & 255) << 16 | static_cast<Argb>(green & 255) << 8 |
         static_cast<Argb>(blue & 255);
}

// The colour the engine draws as transparent in an object's picture.
inline constexpr Argb kColourKey = 0xFF000000u | g_nTransparentColor;

struct Canvas {
  Canvas(int w, int h, Argb fill) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}

  // Drawing outside the canvas is cut off.
  void Put(int x, int y, Argb colour);
  void FillRect(int x, int y, int w, int h, Argb colour);
  void OutlineRect(int x, int y, int w, int h, Argb colour, int thickness = 1);
  void FillEllipse(int x, int y, int w, int h, Argb colour);
  // Text in a 5 x 7 pixel font (capital letters, digits and a few signs;
  // small letters are drawn as capitals), each font pixel scale x scale.
  void Text(int x, int y, const std::string& text, Argb colour, int scale = 1);
  static int TextWidth(const std::string& text, int scale = 1);

  int width;
  int height;
  std::vector<Argb> pixels;
};

}  // namespace pimbrook::dev
