/*
 * Encodes a Bitmap in memory as a complete 24-bit bitmap file, then writes those bytes in one go
 * through WriteFileAtomically, so encoding is finished before the target is touched.
 */
#include "wizard/common/bmp_file.h"

#include <cstdint>

#include "util/atomic_file.h"

namespace pimbrook {

namespace {

constexpr std::uint32_t kHeaderSize = 14 + 40;
// 96 dots per inch.
constexpr std::uint32_t kPixelsPerMetre = 3780;

void Put16(std::vector<char>& bytes, std::uint16_t value) {
  bytes.push_back(static_cast<char>(value & 255));
  bytes.push_back(static_cast<char>(value >> 8));
}

void Put32(std::vector<char>& bytes, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>((value >> shift) & 255));
}

}  // namespace

std::vector<char> EncodeBmp(const Bitmap& bitmap) {
  // Each row's 3 bytes a pixel are rounded up to a multiple of 4: a width of 5 gives 15 bytes,
  // stored as 18. An empty picture gives a 54-byte file of headers only.
  const std::uint32_t rowBytes = (static_cast<std::uint32_t>(bitmap.width) * 3 + 3) / 4 * 4;
  const std::uint32_t imageBytes = rowBytes * static_cast<std::uint32_t>(bitmap.height);
  std::vector<char> bytes;
  bytes.reserve(kHeaderSize + imageBytes);
  bytes.push_back('B');
  bytes.push_back('M');
  Put32(bytes, kHeaderSize + imageBytes);
  Put32(bytes, 0);
  // The pixels start right after the 14-byte file header and the 40-byte information header.
  Put32(bytes, kHeaderSize);
  Put32(bytes, 40);
  Put32(bytes, static_cast<std::uint32_t>(bitmap.width));
  Put32(bytes, static_cast<std::uint32_t>(bitmap.height));  // positive: bottom row first
  Put16(bytes, 1);
  Put16(bytes, 24);
  Put32(bytes, 0);  // uncompressed
  Put32(bytes, imageBytes);
  Put32(bytes, kPixelsPerMetre);
  Put32(bytes, kPixelsPerMetre);
  // There is no palette, so the counts of colours used and colours important are both 0.
  Put32(bytes, 0);
  Put32(bytes, 0);
  for (int y = bitmap.height - 1; y >= 0; --y) {
    for (int x = 0; x < bitmap.width; ++x) {
      const ColorRef color = bitmap.GetPixel(x, y);
      // The bytes go blue, green, red, the reverse of the ColorRef's order.
      bytes.push_back(static_cast<char>(ExtractB(color)));
      bytes.push_back(static_cast<char>(ExtractG(color)));
      bytes.push_back(static_cast<char>(ExtractR(color)));
    }
    for (std::uint32_t pad = static_cast<std::uint32_t>(bitmap.width) * 3; pad < rowBytes; ++pad)
      bytes.push_back(0);
  }
  return bytes;
}

bool WriteBmpFile(const std::filesystem::path& target, const Bitmap& bitmap, std::string* error) {
  const std::vector<char> bytes = EncodeBmp(bitmap);
  return WriteFileAtomically(
      target,
      [&bytes](std::ostream& out) {
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // A failed stream write makes the callback report failure.
        return static_cast<bool>(out);
      },
      error);
}

}  // namespace pimbrook
