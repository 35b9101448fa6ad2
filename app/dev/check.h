#pragma once
// pimbrook-dev check FOLDER: loads the screen list, every listed screen and
// the four global lists without playing, and prints every content problem
// as FILE:LINE: problem. Exit 0 when clean, 1 otherwise, 2 for a wrong
// command line.

#include <string>
#include <vector>

namespace pimbrook::dev {

int RunCheck(const std::vector<std::string>& arguments);

}  // namespace pimbrook::dev
