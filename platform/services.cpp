/*
 * Keeps one process-wide set of service pointers, built on the first call to Platform(), and lets
 * each install overwrite it slot by slot.
 */
#include "platform/services.h"

namespace pimbrook {

PlatformServices& Platform() {
  static PlatformServices services;
  return services;
}

void InstallServices(const PlatformServices& given) {
  PlatformServices& services = Platform();
  // A null chosen service leaves the slot's current pointer in place.
  auto install = [](auto*& slot, auto* chosen) {
    if (chosen) slot = chosen;
  };
  install(services.timers, given.timers);
  install(services.clock, given.clock);
  install(services.dialogs, given.dialogs);
  install(services.shell, given.shell);
  install(services.random, given.random);
  install(services.media, given.media);
  install(services.device, given.device);
  install(services.textures, given.textures);
}

}  // namespace pimbrook
