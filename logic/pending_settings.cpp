// Stand-in definition until the settings module lands.
#include "logic/pending_settings.h"

namespace pimbrook {
bool g_bPersonalize = false;
}  // namespace pimbrook
