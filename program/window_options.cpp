#include "program/window_options.h"

namespace pimbrook {

WindowOptions ReadWindowOptions(const std::vector<std::string>& arguments) {
  WindowOptions options;
  constexpr std::string_view kGameIs = "--game=";
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--start-game") {
      options.startGame = true;
    } else if (argument == "--watch") {
      options.watch = true;
    } else if (argument == "--game" || argument.rfind(kGameIs, 0) == 0) {
      const bool joined = argument != "--game";
      if (!joined && i + 1 == arguments.size()) {
        options.error = "--game needs a game folder";
        continue;
      }
      options.gameFolder = joined ? argument.substr(kGameIs.size()) : arguments[++i];
      if (options.gameFolder.empty()) options.error = "--game needs a game folder";
      // The launcher's pictures, options and safe-mode offer belong to the
      // program folder: an author's game goes straight to play.
      options.startGame = true;
    }
  }
  return options;
}

}  // namespace pimbrook
