#pragma once
// A copy of tests/fixtures/hostile, a small game folder with one of every
// content file the program reads: the four global lists, a screen with
// states, scripts, an animation with a spline directive, frames, regions, a
// sound file and children. Tests damage one file at a time and load the
// whole game again.

#include <map>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace pimbrook::testing {

class HostileGame {
 public:
  HostileGame();

  // Every content file (relative path, "/" separated) and its good bytes.
  const std::map<std::string, std::string>& Files() const { return files_; }
  void Write(const std::string& relative, const std::string& bytes) const { root.Write(relative, bytes); }
  void Restore(const std::string& relative) const { root.Write(relative, files_.at(relative)); }

  // Loads the four global lists and the screen, turns the screen on,
  // clicks it, steps its animation and changes its state, then frees
  // everything. False when the screen could
  // not be built.
  bool LoadAll() const;

  TempFolder root;

 private:
  std::map<std::string, std::string> files_;
};

// What must hold after any load: each report names a file and stays short.
void ExpectReportsBounded();

}  // namespace pimbrook::testing
