#pragma once
// Picture files (BMP, JPEG, GIF, PNG and whatever else QImage reads) to
// textures at their own size. The file's own transparency is kept; opaque
// pixels of the colour key become transparent black.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/device.h"

namespace pimbrook {

class QtImageTextureLoader : public TextureLoader {
 public:
  std::shared_ptr<Texture> Load(const std::string& path, std::uint32_t colorKey) override;
};

}  // namespace pimbrook
