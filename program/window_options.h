#pragma once
// What the game program's command line asks for beyond the scaling: which
// game folder the window plays, whether the launcher is skipped, whether
// the current screen follows its files.

#include <string>
#include <vector>

namespace pimbrook {

struct WindowOptions {
  std::string gameFolder;  // --game FOLDER or --game=FOLDER; empty: the program folder
  bool startGame = false;  // --start-game, or implied by --game
  bool watch = false;      // --watch
  std::string error;       // what is wrong with the line; empty when nothing
};

// Arguments not named here are left to others (--nearest, Qt's own).
WindowOptions ReadWindowOptions(const std::vector<std::string>& arguments);

}  // namespace pimbrook
