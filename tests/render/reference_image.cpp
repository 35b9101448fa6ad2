/*
 * Helpers for the render tests. MatchesReference compares a frame of Device::kWidth x
 * Device::kHeight pixels with <name>.png under the fixtures' render folder, channel by channel
 * within a tolerance; when PIMBROOK_UPDATE_REFERENCES is "1" it writes the frame as that reference
 * instead of comparing. SavePicture writes test input pictures through QImage, in a format chosen
 * by the file's extension.
 */
#include "tests/render/reference_image.h"

#include <QImage>
#include <QString>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "platform/picture_files.h"
#include "platform/software_device.h"

namespace pimbrook::testing {

namespace {
// The 8 bits at the given shift: 0 is blue, 8 green, 16 red.
int Channel(std::uint32_t c, int shift) { return static_cast<int>((c >> shift) & 0xFF); }
}  // namespace

::testing::AssertionResult MatchesReference(const std::vector<std::uint32_t>& frame, const std::string& name,
                                            int tolerance) {
  const std::string reference = std::string(PIMBROOK_FIXTURES) + "/render/" + name + ".png";
  const char* update = std::getenv("PIMBROOK_UPDATE_REFERENCES");
  // Only the exact value "1" writes; any other value, or none, compares.
  if (update && std::string(update) == "1") {
    std::string error;
    if (!WriteFramePng(reference, frame, Device::kWidth, Device::kHeight, &error))
      return ::testing::AssertionFailure() << "cannot write " << reference << ": " << error;
    return ::testing::AssertionSuccess() << "wrote " << reference;
  }
  std::vector<std::uint32_t> expected;
  int width = 0, height = 0;
  if (!ReadPicturePixels(reference, expected, width, height))
    return ::testing::AssertionFailure()
           << "no reference " << reference << " (run with PIMBROOK_UPDATE_REFERENCES=1 to make it)";
  // A reference of the wrong size fails before any pixel is compared.
  if (width != Device::kWidth || height != Device::kHeight || frame.size() != expected.size())
    return ::testing::AssertionFailure() << reference << " is " << width << " x " << height;
  int differing = 0;
  std::ostringstream first;
  for (std::size_t i = 0; i < frame.size(); ++i) {
    bool same = true;
    // Only shifts 0, 8 and 16 are checked, so alpha is ignored; with tolerance 2, 0x80 against
    // 0x82 passes and 0x83 fails.
    for (int shift = 0; shift < 24; shift += 8)
      same = same && std::abs(Channel(frame[i], shift) - Channel(expected[i], shift)) <= tolerance;
    if (same) continue;
    // Only the first differing pixel is described, its x and y taken from i modulo and divided by
    // the width, and the colours printed in hex.
    if (differing++ == 0)
      first << " first at " << i % Device::kWidth << "," << i / Device::kWidth << ": " << std::hex << frame[i]
            << " instead of " << expected[i];
  }
  if (differing == 0) return ::testing::AssertionSuccess();
  // A relative path, so the file lands in the current working directory.
  const std::string actual = name + ".actual.png";
  WriteFramePng(actual, frame, Device::kWidth, Device::kHeight);
  return ::testing::AssertionFailure() << differing << " pixels differ from " << reference << first.str()
                                       << "; the frame is in " << std::filesystem::absolute(actual).string();
}

void SavePicture(const std::string& path, int width, int height, const std::vector<std::uint32_t>& pixels) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  // Only a lower-case ".png" keeps alpha as ARGB32; every other name is written as RGB32.
  const bool alpha = path.size() > 4 && path.substr(path.size() - 4) == ".png";
  QImage image(width, height, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.setPixel(x, y, pixels[static_cast<std::size_t>(y) * width + x]);
  ASSERT_TRUE(image.save(QString::fromStdString(path))) << path;
}

}  // namespace pimbrook::testing
