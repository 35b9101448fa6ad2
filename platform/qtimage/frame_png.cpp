/*
 * Writes frames as PNG through QImage and reads pictures back as ARGB pixels. The frame is copied
 * row by row into an RGB32 image and encoded into memory first. Only then is the file written
 * atomically, so a failed encoding leaves any existing file untouched.
 */
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QString>

#include "platform/picture_files.h"
#include "util/atomic_file.h"

namespace pimbrook {

bool WriteFramePng(const std::string& path, const std::vector<std::uint32_t>& pixels, int width, int height,
                   std::string* error) {
  // The pixel count must equal width times height exactly, e.g. 640 x 480 needs 307200 pixels.
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * height) {
    if (error) *error = "the frame's pixels do not match its size";
    return false;
  }
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    // The alpha byte is forced to 0xFF, so the PNG is opaque whatever alpha the input pixels
    // carry.
    for (int x = 0; x < width; ++x) line[x] = 0xFF000000u | pixels[static_cast<std::size_t>(y) * width + x];
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) {
    if (error) *error = "PNG encoding failed";
    return false;
  }
  return WriteFileAtomically(
      path,
      [&](std::ostream& out) {
        out.write(bytes.constData(), bytes.size());
        return static_cast<bool>(out);
      },
      error);
}

bool ReadPicturePixels(const std::string& path, std::vector<std::uint32_t>& pixels, int& width, int& height) {
  QImage image(QString::fromStdString(path));
  // A picture that cannot be read leaves pixels, width and height unchanged.
  if (image.isNull()) return false;
  // Converting to ARGB32 gives every source format the same 0xAARRGGBB layout for each pixel.
  image = image.convertToFormat(QImage::Format_ARGB32);
  width = image.width();
  height = image.height();
  pixels.resize(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    std::copy(line, line + width, pixels.begin() + static_cast<std::ptrdiff_t>(y) * width);
  }
  return true;
}

}  // namespace pimbrook
