#pragma once
// Runs another program (found on PATH) with its arguments as given, no
// shell between: a file name is never read as a command.

#include <atomic>
#include <string>
#include <vector>

namespace pimbrook::dev {

// The program's exit status, its output thrown away; -1 when it could not
// be started.
int RunQuietly(const std::vector<std::string>& arguments);

// Runs the program with this one's output until it ends, or until stop
// turns true (looked at a few times a second), when it is asked to end
// and waited for (0). Its exit status (128 + the signal's number when a
// signal ended it); -1 when it could not be started.
int RunUntilStopped(const std::vector<std::string>& arguments, const std::atomic<bool>& stop);

}  // namespace pimbrook::dev
