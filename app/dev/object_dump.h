#pragma once
// The answer to the player's "dump PATH": one line describing an object.

#include <string>

namespace pimbrook::dev {

// PATH is "current", "tools", "cursors" or the name of a cached screen,
// then child names joined with "/".
std::string DumpObject(const std::string& path);

}  // namespace pimbrook::dev
