/*
 * Loads a picture with QImageReader into a texture of its own size, as 0xAARRGGBB pixels with
 * those matching the colour key cleared; an unreadable file gives null.
 */
#include "platform/qtimage/qt_texture_loader.h"

#include <QImage>
#include <QImageReader>
#include <QString>

#include "platform/picture_files.h"

namespace pimbrook {

std::shared_ptr<Texture> QtImageTextureLoader::Load(const std::string& path, std::uint32_t colorKey) {
  QImageReader reader(QString::fromStdString(path));
  // The format is taken from the content, not the name: content names lie.
  reader.setDecideFormatFromContent(true);
  QImage image = reader.read();
  if (image.isNull()) return nullptr;
  image = image.convertToFormat(QImage::Format_ARGB32);
  auto texture = std::make_shared<Texture>();
  texture->width = image.width();
  texture->height = image.height();
  texture->pixels.resize(static_cast<std::size_t>(texture->width) * texture->height);
  // Only the key's colour bits are used, with opaque alpha added, so only an opaque pixel of
  // exactly that colour matches; e.g. key 0x00FF00FF matches 0xFFFF00FF, while a half-transparent
  // magenta is kept.
  const std::uint32_t key = 0xFF000000u | (colorKey & 0x00FFFFFFu);
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    std::uint32_t* out = texture->pixels.data() + static_cast<std::size_t>(y) * texture->width;
    // Matching pixels become 0, transparent black; every other pixel is copied with its own alpha.
    for (int x = 0; x < image.width(); ++x) out[x] = line[x] == key ? 0u : line[x];
  }
  return texture;
}

std::unique_ptr<TextureLoader> NewPictureLoader() { return std::make_unique<QtImageTextureLoader>(); }

}  // namespace pimbrook
