#pragma once
// Runs another program (found on PATH) with its arguments as given, no
// shell between, its output thrown away: a file name is never read as a
// command.

#include <string>
#include <vector>

namespace pimbrook::dev {

// The program's exit status; -1 when it could not be started.
int RunQuietly(const std::vector<std::string>& arguments);

}  // namespace pimbrook::dev
