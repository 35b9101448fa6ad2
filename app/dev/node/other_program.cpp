// pimbrook-dev under Node (the emscripten build) starts no other program:
// its C library has no process calls. A site it makes keeps WMA sounds as
// they are and says so; it serves no site.

#include "app/dev/other_program.h"

namespace pimbrook::dev {

int RunQuietly(const std::vector<std::string>&) { return -1; }

int RunUntilStopped(const std::vector<std::string>&, const std::atomic<bool>&) { return -1; }

}  // namespace pimbrook::dev
