#pragma once
// pimbrook-dev check FOLDER [--strict]: loads the screen list, every listed screen and
// the four global lists without playing, and prints every content problem
// as FILE:LINE: problem, then what scripts, messages and states name that
// nothing defines (reference_check.h); run-dependent findings are
// "warning:" lines. A fault that would stop the game does not stop the
// check. Exit 1 with errors (or warnings and --strict), 0 otherwise, 2 for
// a wrong command line.

#include <string>
#include <vector>

namespace pimbrook::dev {

int RunCheck(const std::vector<std::string>& arguments);

}  // namespace pimbrook::dev
