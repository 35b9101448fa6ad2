#pragma once
// How the game window scales its 800 x 600 frame: filtered by default, or
// nearest-neighbour for those who want sharp pixels ("--nearest" on the
// command line, or PIMBROOK_SCALING=nearest in the environment).

#include <string>
#include <vector>

namespace pimbrook {

// environmentValue is PIMBROOK_SCALING's value (null when unset); the flag
// wins over it. An unknown value keeps the default and says so on stderr.
bool SmoothScalingChosen(const std::vector<std::string>& arguments, const char* environmentValue);

}  // namespace pimbrook
