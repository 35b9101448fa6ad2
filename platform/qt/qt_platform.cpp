#include "platform/qt/qt_platform.h"

#include <QDateTime>

namespace pimbrook {

QtPlatform::QtPlatform() : random(static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch())) {
  PlatformServices& services = Platform();
  services.timers = &timers;
  services.clock = &clock;
  services.dialogs = &dialogs;
  services.shell = &shell;
  services.random = &random;
}

}  // namespace pimbrook
