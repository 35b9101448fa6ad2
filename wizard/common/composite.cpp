/*
 * Builds the person cursor's picture. ComposeDoctor lays the suit onto a key-coloured 64 x 128
 * canvas and stamps the face over it with TransparentCopy. MovedHeadOffset keeps head offsets
 * within 16 bits, and CheckSuitPicture reports a suit file that cannot be used.
 */
#include "wizard/common/composite.h"

#include <algorithm>
#include <limits>
#include <string>

#include "render/picture_reference.h"
#include "util/content_errors.h"
#include "wizard/common/wizard_files.h"

namespace pimbrook {

void TransparentCopy(Bitmap& dest, int destX, int destY, int width, int height, const Bitmap& source,
                     ColorRef key) {
  // Only the part the source has is read, and SetPixel drops whatever lands outside dest.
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
  // With headX and headY both 0, the face covers columns 16 to 47 of rows 0 to 31.
  TransparentCopy(composite, headX + kHeadStartX, headY, kFaceSize, kFaceSize, face, g_nTransparentColor);
  return composite;
}

std::int16_t MovedHeadOffset(std::int16_t offset, int by) {
  // The sum is taken in int, so 32767 moved by 1 stays 32767 instead of wrapping to -32768.
  return static_cast<std::int16_t>(std::clamp(offset + by, int{std::numeric_limits<std::int16_t>::min()},
                                              int{std::numeric_limits<std::int16_t>::max()}));
}

void CheckSuitPicture(const Bitmap& suit) {
  const std::string suitFile = std::string(kGlobalReferencesFolder) + std::string(kSuitBitmap);
  if (suit.IsEmpty())
    ReportContentError(suitFile, 0, "the suit picture is missing or unreadable");
  else if (suit.width < kCompositeWidth || suit.height < kSuitHeight)
    ReportContentError(suitFile, 0, "the suit picture is smaller than 64 x 96 pixels");
}

}  // namespace pimbrook
