#pragma once
// pimbrook-dev play FOLDER [SCRIPT] [--trace=LIST]: a whole game run without
// a display, on a virtual clock, driven by a script of commands.

#include <string>
#include <vector>

namespace pimbrook::dev {

// Exit status: 0 done, 1 start-up could not complete (or content stopped
// the game), 2 a wrong command line or script line.
int RunPlay(const std::vector<std::string>& arguments);

}  // namespace pimbrook::dev
