#pragma once
// Runs one of the program's executables as a child process, for tests of
// the command-line tools.

#include <string>
#include <vector>

namespace pimbrook::testing {

struct ProgramResult {
  int status = -1;  // exit status; -1 when it did not exit normally
  std::string out;
  std::string err;
};

// Runs the executable name from the build's program folder with arguments,
// standard input given as text, in workingDirectory (when given), and waits
// for it.
ProgramResult RunProgram(const std::string& name, const std::vector<std::string>& arguments,
                         const std::string& input = {}, const std::string& workingDirectory = {});

}  // namespace pimbrook::testing
