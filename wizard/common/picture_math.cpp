/*
 * Scales pictures bilinearly and blends colours with every rounding step written out, so that
 * results can match a fixed set of numbers pixel for pixel. Resize maps each target pixel to a
 * source position and reads the four neighbouring source pixels through ReadPixel. It mixes each
 * channel across and then down, and passes the colour through BlendColor. Each intermediate
 * channel is rounded half to even and cut to its low 8 bits by Low8.
 */
#include "wizard/common/picture_math.h"

#include <algorithm>

#include "util/numbers.h"

namespace pimbrook {

namespace {

// Truncates toward zero, then keeps the low 8 bits; 256.0 gives 0, 300.0 gives 44 and -1.0 gives
// 255, so nothing is clamped.
int Low8(double value) { return static_cast<int>(static_cast<std::int64_t>(value) & 255); }

// A failed read counts as black.
ColorRef ReadPixel(const Bitmap& picture, int x, int y) {
  const ColorRef color = picture.GetPixel(x, y);
  return color == kInvalidColor ? 0 : color;
}

}  // namespace

ColorRef BlendColor(ColorRef oColorFrom, ColorRef oColorTo, int alpha) {
  // Out-of-range alpha is pinned first, so 300 acts as 255 and -5 as 0.
  alpha = std::clamp(alpha, 0, 255);
  const auto mix = [alpha](int from, int to) {
    // With alpha 128, from 255 and to 0: 128 * 255 / 255 + 0 = 128.
    return Low8(RoundHalfEven(alpha * from / 255.0 + to * (255 - alpha) / 255.0));
  };
  return MakeColor(mix(ExtractR(oColorFrom), ExtractR(oColorTo)),
                   mix(ExtractG(oColorFrom), ExtractG(oColorTo)),
                   mix(ExtractB(oColorFrom), ExtractB(oColorTo)));
}

std::int16_t floor(double v) { return static_cast<std::int16_t>(RoundHalfEven(v - 0.5)); }

Bitmap Resize(const Bitmap& bTemp, int nOrigWidth, int nOrigHeight, int nWidth, int nHeight) {
  Bitmap result(nWidth, nHeight, 0);
  const ColorRef white = MakeColor(255, 255, 255);
  // A zero target width or height runs no iterations, so the divisions by nWidth and nHeight are
  // never reached.
  for (int i = 0; i < nWidth; ++i) {
    for (int j = 0; j < nHeight; ++j) {
      // Shrinking 64 to 32 gives sx = 2 * i; i = 1 gives sx = 2, x0 = 2 and fx = 0, while sx = 3
      // gives x0 = 2 and fx = 1.
      const double sx = static_cast<double>(nOrigWidth) / nWidth * i;
      const double sy = static_cast<double>(nOrigHeight) / nHeight * j;
      const int x0 = floor(sx);
      const int y0 = floor(sy);
      // On the last source column or row, the second neighbour falls back to the first so reads
      // stay inside the picture.
      const int x1 = x0 + 1 < nOrigWidth ? x0 + 1 : x0;
      const int y1 = y0 + 1 < nOrigHeight ? y0 + 1 : y0;
      const ColorRef c00 = ReadPixel(bTemp, x0, y0);
      const ColorRef c10 = ReadPixel(bTemp, x1, y0);
      const ColorRef c01 = ReadPixel(bTemp, x0, y1);
      const ColorRef c11 = ReadPixel(bTemp, x1, y1);
      const double fx = sx - x0;
      const double fy = sy - y0;
      const auto channel = [&](int (*extract)(ColorRef)) {
        // Each row mix is rounded before the vertical mix uses it, and the exact numbers depend on
        // this.
        const int top = Low8(RoundHalfEven((1 - fx) * extract(c00) + fx * extract(c10)));
        const int bottom = Low8(RoundHalfEven((1 - fx) * extract(c01) + fx * extract(c11)));
        return Low8(RoundHalfEven((1 - fy) * top + fy * bottom));
      };
      const int blue = channel(ExtractB);
      const int green = channel(ExtractG);
      const int red = channel(ExtractR);
      // At alpha 255 BlendColor returns the first colour's channels unchanged, so the white has no
      // effect here.
      result.SetPixel(i, j, BlendColor(MakeColor(red, green, blue), white, 255));
    }
  }
  return result;
}

}  // namespace pimbrook
