#pragma once
// What both developer commands run on: the headless services, the software
// device and the build's picture loader, with the command's own dialogs.

#include <memory>

#include "platform/headless/headless_platform.h"
#include "platform/picture_files.h"
#include "platform/software_device.h"

namespace pimbrook::dev {

struct DevPlatform {
  explicit DevPlatform(Dialogs& dialogs) {
    InstallServices({.dialogs = &dialogs, .device = &device, .textures = textures.get()});
  }

  HeadlessPlatform headless;
  SoftwareDevice device;
  std::unique_ptr<TextureLoader> textures = NewPictureLoader();
};

}  // namespace pimbrook::dev
