#include "scratch_game.h"

#include "diagnostics/trace.h"
#include "logic/game_logic_layer.h"
#include "objects/game_object.h"
#include "program/program_state.h"
#include "program/settings.h"
#include "run/game_run.h"

namespace pimbrook::dev {

// Boxes and web addresses go to the trace, as in play.
ScratchGame::ScratchGame()
    : dialogs_([](const std::string& text) { TraceBox(text); }),
      shell_([](const std::string& address) { TraceUrl(address); }),
      platform_(dialogs_) {}

ScratchGame::~ScratchGame() {
  if (GameRunning()) ShutdownGame();
}

bool ScratchGame::Start(const std::filesystem::path& folder, std::string& error) {
  // The game writes its saved game when it ends: it runs in a copy.
  if (!scratch_.Make(folder, error)) return false;
  Platform().shell = &shell_;
  g_strAppPath = scratch_.Path().string();
  ResetOptions();
  if (StartGame(g_strAppPath)) return true;
  error = "the game could not start";
  return false;
}

void ScratchGame::HidePointer() {
  if (!g_objLogicLayer) return;
  for (const auto& cursor : {g_objLogicLayer->Cursor(), g_objLogicLayer->PersonCursor()})
    if (cursor) cursor->Visible = false;
}

}  // namespace pimbrook::dev
