#pragma once
// What both developer commands run on: the headless services, the software
// device and textures read through QImage, with the command's own dialogs.

#include "platform/headless/headless_platform.h"
#include "platform/qtimage/qt_texture_loader.h"
#include "platform/software_device.h"

namespace pimbrook::dev {

struct DevPlatform {
  explicit DevPlatform(Dialogs& dialogs) {
    Platform().device = &device;
    Platform().textures = &textures;
    Platform().dialogs = &dialogs;
  }

  HeadlessPlatform headless;
  SoftwareDevice device;
  QtImageTextureLoader textures;
};

}  // namespace pimbrook::dev
