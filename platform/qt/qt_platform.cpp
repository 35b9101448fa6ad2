/*
 * Seeds the windowed run's random numbers from the wall-clock milliseconds, truncated to 32 bits,
 * so each run differs.
 */
#include "platform/qt/qt_platform.h"

#include <QDateTime>

namespace pimbrook {

QtPlatform::QtPlatform() : random(static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch())) {}

}  // namespace pimbrook
