#pragma once
// pimbrook-dev play FOLDER [SCRIPT] [--trace=LIST] [--fresh] [--expect]: a
// whole game run without a display, on a virtual clock, driven by a script
// of commands. The game writes its files (saved game, help flags, marker,
// screen list) into FOLDER as the real game does, so the next run goes on
// from there; --fresh plays a scratch copy instead. --expect makes the
// session's "# expect:" lines assertions (expectations.h).

#include <string>
#include <vector>

namespace pimbrook::dev {

// Exit status: 0 done, 1 start-up could not complete (or content stopped
// the game, or an expectation was not met), 2 a wrong command line or
// script line.
int RunPlay(const std::vector<std::string>& arguments);

// The usage lines of play, with its options and the trace kinds.
std::string PlayUsage();

}  // namespace pimbrook::dev
