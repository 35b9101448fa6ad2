#include "platform/services.h"

namespace pimbrook {

PlatformServices& Platform() {
  static PlatformServices services;
  return services;
}

}  // namespace pimbrook
