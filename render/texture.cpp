/*
 * Turns a content path into a texture through the platform loader. The colour key is chosen by
 * use, and the result's size is checked to fit the int16 width and height that callers keep.
 */
#include "render/texture.h"

#include <limits>

#include "platform/services.h"
#include "render/picture_reference.h"
#include "util/content_errors.h"
#include "util/file_reads.h"
#include "util/paths.h"
#include "util/regular_files.h"

namespace pimbrook {

std::uint32_t ColorKeyFor(TextureUse use) {
  return use == TextureUse::Particle ? 0x000000u : g_nTransparentColor;
}

std::shared_ptr<Texture> LoadTexture(const std::string& fullPath, TextureUse use, std::int16_t& width,
                                     std::int16_t& height) {
  TextureLoader* loader = Platform().textures;
  if (!loader) return nullptr;
  NoteFileRead(fullPath);
  const std::filesystem::path real = ResolvePath(fullPath);
  // A picture the wizard wrote may have been replaced by anything.
  if (IsPipeOrDevice(real)) {
    ReportContentError(real.string(), 0, "is a named pipe or a device, not a picture: not read");
    return nullptr;
  }
  std::shared_ptr<Texture> texture = loader->Load(real.string(), ColorKeyFor(use));
  // Example: a picture 40000 pixels wide exceeds 32767 and is refused, as is one of zero size;
  // width and height are written only on success.
  constexpr int kLargest = std::numeric_limits<std::int16_t>::max();
  if (!texture || texture->width <= 0 || texture->height <= 0 || texture->width > kLargest ||
      texture->height > kLargest)
    return nullptr;
  width = static_cast<std::int16_t>(texture->width);
  height = static_cast<std::int16_t>(texture->height);
  return texture;
}

}  // namespace pimbrook
