#pragma once
// A picture in memory as the photo wizard works on it: 32-bit colour values
// with red in bits 0 to 7, green in 8 to 15 and blue in 16 to 23, row by row
// from the top.

#include <cstdint>
#include <vector>

namespace pimbrook {

using ColorRef = std::uint32_t;

// What a pixel read outside the picture gives.
inline constexpr ColorRef kInvalidColor = 0xFFFFFFFF;

constexpr ColorRef MakeColor(int red, int green, int blue) {
  return static_cast<ColorRef>(red & 255) | static_cast<ColorRef>(green & 255) << 8 |
         static_cast<ColorRef>(blue & 255) << 16;
}

constexpr int ExtractR(ColorRef CurrentColor) { return static_cast<int>(CurrentColor % 256); }
constexpr int ExtractG(ColorRef CurrentColor) { return static_cast<int>((CurrentColor / 256) & 255); }
constexpr int ExtractB(ColorRef CurrentColor) { return static_cast<int>((CurrentColor / 65536) & 255); }

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<ColorRef> pixels;

  Bitmap() = default;
  Bitmap(int w, int h, ColorRef fill)
      : width(w > 0 ? w : 0), height(h > 0 ? h : 0), pixels(static_cast<std::size_t>(width) * height, fill) {}

  bool IsEmpty() const { return width == 0 || height == 0; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  // kInvalidColor outside the picture.
  ColorRef GetPixel(int x, int y) const {
    return Contains(x, y) ? pixels[static_cast<std::size_t>(y) * width + x] : kInvalidColor;
  }
  // Ignored outside the picture.
  void SetPixel(int x, int y, ColorRef color) {
    if (Contains(x, y)) pixels[static_cast<std::size_t>(y) * width + x] = color;
  }
  void Fill(ColorRef color) { pixels.assign(pixels.size(), color); }
};

}  // namespace pimbrook
