#include "wizard/common/composite.h"

#include <algorithm>

#include "render/picture_reference.h"

namespace pimbrook {

void TransparentCopy(Bitmap& dest, int destX, int destY, int width, int height, const Bitmap& source,
                     ColorRef key) {
  const int columns = std::min(width, source.width);
  const int rows = std::min(height, source.height);
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      const ColorRef color = source.GetPixel(x, y);
      if (color != key) dest.SetPixel(destX + x, destY + y, color);
    }
  }
}

Bitmap ComposeDoctor(const Bitmap& suit, const Bitmap& face, int headX, int headY) {
  Bitmap composite(kCompositeWidth, kCompositeHeight, g_nTransparentColor);
  // A suit smaller than designed leaves the background where it has no pixels.
  const int columns = std::min(kCompositeWidth, suit.width);
  const int rows = std::min(kSuitHeight, suit.height);
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < columns; ++x) composite.SetPixel(x, kSuitTop + y, suit.GetPixel(x, y));
  TransparentCopy(composite, headX + kHeadStartX, headY, kFaceSize, kFaceSize, face, g_nTransparentColor);
  return composite;
}

}  // namespace pimbrook
