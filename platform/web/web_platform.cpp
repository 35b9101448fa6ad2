/*
 * Constructs the page platform with its random numbers seeded and a new picture loader.
 */
#include "platform/web/web_platform.h"

#include "platform/picture_files.h"

namespace pimbrook::web {

WebPlatform::WebPlatform(std::uint32_t seed) : random(seed), textures(NewPictureLoader()) {}

}  // namespace pimbrook::web
