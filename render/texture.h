#pragma once
// Picture files to textures, for the three kinds of picture the game draws.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/device.h"

namespace pimbrook {

enum class TextureUse {
  GlobalPicture,  // colour key RGB(200, 200, 200)
  ObjectPicture,  // colour key RGB(200, 200, 200)
  Particle,       // colour key black
};

// The colour that becomes transparent in pictures of this use.
std::uint32_t ColorKeyFor(TextureUse use);

// Loads the picture at fullPath (any letter case) through the platform's
// texture loader. width and height get the picture's own size. None, and
// the size left alone, when there is no loader, the file cannot be read, or
// the picture is larger than 32767 pixels either way.
std::shared_ptr<Texture> LoadTexture(const std::string& fullPath, TextureUse use, std::int16_t& width,
                                     std::int16_t& height);

}  // namespace pimbrook
