// The game in a web page. The page's scripts (web/boot.js) load this module
// with the game's content under /game and the player's saved files under
// /save, then drive it: they advance the game by real elapsed time each
// animation frame, pass pointer and key input, show the frames in their
// canvas, and put the game away while the page is hidden.

#include <emscripten/emscripten.h>

#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "logic/saved_game.h"
#include "platform/web/page_calls.h"
#include "platform/web/web_platform.h"
#include "program/launcher_rules.h"
#include "program/program_state.h"
#include "program/progress_notices.h"
#include "run/game_input.h"
#include "run/game_put_away.h"
#include "run/game_run.h"
#include "util/file_changes.h"
#include "util/paths.h"

namespace {

constexpr const char* kProgramFolder = "/game";
constexpr const char* kDataFolder = "/save";

// A page kept in the background by the browser for long, or a debugger's
// pause, must not make the game race through minutes of time at once.
constexpr int kLongestStepMs = 250;

std::unique_ptr<pimbrook::web::WebPlatform> g_platform;
std::vector<std::uint8_t> g_rgba;  // the last frame, as the canvas takes it
bool g_newFrame = false;

void KeepFrame(const std::vector<std::uint32_t>& frame) {
  g_rgba.resize(frame.size() * 4);
  std::uint8_t* out = g_rgba.data();
  for (const std::uint32_t pixel : frame) {
    *out++ = static_cast<std::uint8_t>(pixel >> 16);
    *out++ = static_cast<std::uint8_t>(pixel >> 8);
    *out++ = static_cast<std::uint8_t>(pixel);
    *out++ = 0xFF;
  }
  g_newFrame = true;
}

}  // namespace

extern "C" {

// The page's first call: the services, the player's folder and the options
// as the launcher reads them. 1 when the last game did not end cleanly and
// safe mode is to be offered.
EMSCRIPTEN_KEEPALIVE int pimbrook_load() {
  using namespace pimbrook;
  if (!g_platform) {
    g_platform = std::make_unique<web::WebPlatform>(static_cast<std::uint32_t>(std::time(nullptr)));
    g_platform->device.SetPresentHandler(KeepFrame);
    SetUserDataFolder(kProgramFolder, kDataFolder);
    SetFileChangeObserver([](const std::filesystem::path& path) { web::PageFileChanged(path.c_str()); });
    SetProgramEndHandler([] { web::PageGameEnded(); });
    // The player's files are in the browser; a file of them is the copy
    // that survives the browser forgetting them.
    SetProgressWords(
        {"this browser",
         "Save your progress to a file (Game Options, \"Save progress to a file\") to keep it."});
  }
  g_strAppPath = kProgramFolder;
  return ReadLauncherSettings() ? 1 : 0;
}

// The answer to the safe-mode offer: stored for every later game when yes.
EMSCRIPTEN_KEEPALIVE void pimbrook_choose_safe_mode(int safe) { pimbrook::ChooseSafeMode(safe != 0); }

// Starts a game as the launcher's Play does; 1 when it is up.
EMSCRIPTEN_KEEPALIVE int pimbrook_start() {
  using namespace pimbrook;
  if (!g_platform) return 0;
  if (GameRunning()) return 1;
  PrepareToPlay();
  return StartGame(kProgramFolder) ? 1 : 0;
}

// Moves the game's time on by elapsedMs; 1 when a new frame was drawn.
EMSCRIPTEN_KEEPALIVE int pimbrook_advance(int elapsedMs) {
  if (!g_platform || elapsedMs <= 0) return 0;
  g_platform->timers.Advance(elapsedMs < kLongestStepMs ? elapsedMs : kLongestStepMs);
  const bool drawn = g_newFrame;
  g_newFrame = false;
  return drawn ? 1 : 0;
}

// The last frame: 800 x 600 RGBA bytes, or null before the first.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* pimbrook_frame() { return g_rgba.empty() ? nullptr : g_rgba.data(); }

EMSCRIPTEN_KEEPALIVE void pimbrook_pointer_move(int x, int y) { pimbrook::GameMouseMove(x, y); }
EMSCRIPTEN_KEEPALIVE void pimbrook_pointer_down(int x, int y) { pimbrook::GameMouseDown(x, y); }
EMSCRIPTEN_KEEPALIVE void pimbrook_pointer_lifted() { pimbrook::GamePointerLifted(); }
EMSCRIPTEN_KEEPALIVE void pimbrook_key_escape() { pimbrook::GameKeyEscape(); }
// A switch: 0 moves the highlight on, 1 back, 2 chooses (nothing while
// switch access is off).
EMSCRIPTEN_KEEPALIVE void pimbrook_switch_key(int key) {
  using pimbrook::SwitchKey;
  if (key >= 0 && key <= 2)
    pimbrook::GameSwitchKey(key == 0 ? SwitchKey::Move : key == 1 ? SwitchKey::MoveBack : SwitchKey::Choose);
}

// Ends the game in order (saving it), as the exit question's yes does.
EMSCRIPTEN_KEEPALIVE void pimbrook_end() { pimbrook::ShutdownGame(); }

EMSCRIPTEN_KEEPALIVE void pimbrook_page_hidden() { pimbrook::PutGameAway(); }
EMSCRIPTEN_KEEPALIVE void pimbrook_page_shown() { pimbrook::BringGameBack(); }
EMSCRIPTEN_KEEPALIVE int pimbrook_running() { return pimbrook::GameRunning() ? 1 : 0; }

// Whether the file at path reads whole as a saved game, before a progress
// file replaces the player's: "" when it does, else the line and what is
// wrong ("line 5: x is not a number: ...").
EMSCRIPTEN_KEEPALIVE const char* pimbrook_check_saved_game(const char* path) {
  static std::string answer;
  pimbrook::MementoList mementos;
  pimbrook::SavedGameProblem problem;
  if (pimbrook::ParseSavedGame(path, mementos, problem)) {
    answer.clear();
  } else {
    answer =
        (problem.line > 0 ? "line " + std::to_string(problem.line) + ": " : std::string()) + problem.message;
  }
  return answer.c_str();
}

}  // extern "C"

int main() { return 0; }
