// pimbrook-dev under Node (the emscripten build) starts no other program:
// its C library has no process calls. A site it makes keeps WMA sounds as
// they are and says so.

#include "app/dev/quiet_command.h"

namespace pimbrook::dev {

int RunQuietly(const std::vector<std::string>&) { return -1; }

}  // namespace pimbrook::dev
