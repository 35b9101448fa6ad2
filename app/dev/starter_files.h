#pragma once
// The text files of the starter game that "pimbrook-dev new" writes: every
// list, object file and script, by its path in the game folder. The guide's
// tutorial (docs/CONTENT.md) shows these same files; a test holds them equal.

#include <string>
#include <vector>

namespace pimbrook::dev {

struct StarterFile {
  std::string path;  // in the game folder, with "/"
  std::string text;  // lines ended by "\n"
};

std::vector<StarterFile> StarterTextFiles();

}  // namespace pimbrook::dev
