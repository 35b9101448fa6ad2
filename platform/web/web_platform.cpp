#include "platform/web/web_platform.h"

#include "platform/picture_files.h"

namespace pimbrook::web {

WebPlatform::WebPlatform(std::uint32_t seed) : random(seed), textures(NewPictureLoader()) {
  PlatformServices& services = Platform();
  services.timers = &timers;
  services.clock = &clock;
  services.dialogs = &dialogs;
  services.shell = &shell;
  services.random = &random;
  services.media = &media;
  services.device = &device;
  services.textures = textures.get();
}

}  // namespace pimbrook::web
