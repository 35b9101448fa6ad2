/*
 * Builds one still picture of a screen from the command line. It splits out an optional --pointer
 * X,Y, checks the folder, screen and OBJECT=STATE arguments, and starts a ScratchGame on the
 * folder. It then switches to the screen and puts each named object in its state. Next it either
 * moves the pointer or hides it, and advances the headless timers so the frame is drawn. Last, it
 * copies the device frame into a Canvas, draws the X-ray of the screen and of the shown tray over
 * it, and writes a PNG. The order matters because the timers must run after states and pointer are
 * set, or the frame would not show them.
 */
#include "show.h"

#include <filesystem>
#include <iostream>
#include <optional>

#include "canvas.h"
#include "logic/game_logic_layer.h"
#include "objects/game_object.h"
#include "platform/picture_files.h"
#include "program/program_state.h"
#include "scratch_game.h"
#include "screen_xray.h"
#include "util/numbers.h"
#include "util/text.h"

namespace pimbrook::dev {

namespace {

constexpr long kSettleMilliseconds = 300;  // the first animation frames and a draw

// Returns 2 so that every caller can write return Usage(...) and give the wrong-command-line exit
// status.
int Usage(const std::string& why) {
  std::cerr << "pimbrook-dev show: " << why
            << "\nusage: pimbrook-dev show FOLDER SCREEN OUT.png [OBJECT=STATE ...] [--pointer X,Y]\n";
  return 2;
}

// Depth-first and pre-order, comparing names without case. The first match wins, so a parent named
// like a child is found before it. Returns null for a null root or when nothing matches.
std::shared_ptr<GameObject> FindInTree(const std::shared_ptr<GameObject>& root, const std::string& name) {
  if (!root) return nullptr;
  if (EqualsNoCase(root->ObjectName, name)) return root;
  for (const auto& child : root->Children().Snapshot())
    if (auto found = FindInTree(child, name)) return found;
  return nullptr;
}

// "X,Y" inside the window.
std::optional<std::pair<int, int>> ReadPoint(const std::string& text) {
  const std::size_t comma = text.find(',');
  if (comma == std::string::npos) return std::nullopt;
  const auto x = ReadInt16(text.substr(0, comma));
  const auto y = ReadInt16(text.substr(comma + 1));
  // The range is half-open, so an x equal to Device::kWidth is refused just like a negative one.
  if (!x || !y || *x < 0 || *y < 0 || *x >= Device::kWidth || *y >= Device::kHeight) return std::nullopt;
  return std::make_pair(int{*x}, int{*y});
}

}  // namespace

int RunShow(const std::vector<std::string>& given) {
  // Without --pointer the picture shows the screen alone, no cursor over it.
  std::vector<std::string> arguments;
  std::optional<std::pair<int, int>> pointer;
  for (std::size_t i = 0; i < given.size(); ++i) {
    if (given[i] != "--pointer") {
      arguments.push_back(given[i]);
      continue;
    }
    // --pointer uses up the next argument, and it may stand anywhere among the others. A missing
    // or unreadable point exits with 2.
    pointer = i + 1 < given.size() ? ReadPoint(given[i + 1]) : std::nullopt;
    if (!pointer) return Usage("--pointer takes X,Y inside the 800 x 600 window");
    ++i;
  }
  if (arguments.size() < 3) return Usage("a folder, a screen and a picture file are needed");
  std::error_code code;
  const std::filesystem::path folder = std::filesystem::absolute(arguments[0], code);
  if (code || !std::filesystem::is_directory(folder)) return Usage("no folder " + arguments[0]);
  const std::string& screenName = arguments[1];
  const std::string& output = arguments[2];
  std::vector<std::pair<std::string, std::string>> states;
  for (std::size_t i = 3; i < arguments.size(); ++i) {
    const std::size_t equals = arguments[i].find('=');
    // The split is at the first '=', so the state part may itself hold '='. An empty object name
    // ("=x") or an empty state ("kitten=") is refused.
    if (equals == std::string::npos || equals == 0 || equals + 1 == arguments[i].size())
      return Usage(arguments[i] + " is not OBJECT=STATE");
    states.emplace_back(arguments[i].substr(0, equals), arguments[i].substr(equals + 1));
  }

  ScratchGame game;
  std::string why;
  if (!game.Start(folder, why)) {
    std::cerr << "pimbrook-dev show: " << why << "; pimbrook-dev check " << arguments[0] << " tells why\n";
    return 1;
  }
  DevPlatform& platform = game.Services();
  GameLogicLayer& layer = *g_objLogicLayer;
  // The intro screen is taken to be current already, so no switch is sent for it. Any other screen
  // is reached with the same cs_ message that the starter's start button sends.
  if (!EqualsNoCase(screenName, "introscreen"))
    layer.HandleMessage("cs_" + screenName, nullptr, false, false);
  const std::shared_ptr<GameObject> screen = layer.CurrentScreen();
  // If the message named no known screen, the current screen keeps a different name, and this
  // check reports it.
  if (!screen || !EqualsNoCase(screen->ObjectName, screenName))
    return Usage("no screen named " + screenName + " in Info/screens.txt");
  for (const auto& [name, state] : states) {
    const auto object = FindInTree(screen, name);
    if (!object) return Usage("no object named " + name + " on " + screenName);
    // The state is queried first, so an unknown state gives exit 2 and is never processed.
    if (!object->QueryObjState(state)) return Usage(name + " has no state " + state);
    // Pairs run in command-line order, so a later state for the same object wins.
    object->ProcessState(state);
  }
  if (pointer) {
    layer.MapMouseCoords(static_cast<std::int16_t>(pointer->first),
                         static_cast<std::int16_t>(pointer->second));
  } else {
    game.HidePointer();
  }
  // This runs after the states and the pointer, so the frame it draws shows them.
  platform.headless.timers.Advance(kSettleMilliseconds);

  Canvas canvas(Device::kWidth, Device::kHeight, 0);
  canvas.pixels = platform.device.Frame();
  DrawXray(canvas, *screen);
  // The tray's X-ray goes on top of the screen's, and only while the layer reports the tools shown
  // as "on" and has a tools screen.
  if (EqualsNoCase(layer.ToolsShown(), "on") && layer.ToolsScreen()) DrawXray(canvas, *layer.ToolsScreen());
  if (!WriteFramePng(output, canvas.pixels, canvas.width, canvas.height, &why)) {
    std::cerr << "pimbrook-dev show: " << why << '\n';
    return 1;
  }
  return 0;
}

}  // namespace pimbrook::dev
