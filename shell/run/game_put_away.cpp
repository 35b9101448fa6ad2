/*
 * Tracks whether a running game has been put away. Putting it away minimises the window, saves
 * progress and clears the running marker, and bringing it back sets the marker again and restores
 * the window.
 */
#include "shell/run/game_put_away.h"

#include "logic/game_logic_layer.h"
#include "shell/common/program_state.h"
#include "shell/common/settings.h"
#include "shell/run/game_input.h"
#include "shell/run/game_run.h"

namespace pimbrook {

namespace {
bool g_putAway = false;
}  // namespace

void PutGameAway() {
  if (g_putAway || !GameRunning()) return;
  g_putAway = true;
  GameWindowMinimised(true);
  if (const auto layer = g_objLogicLayer) layer->SaveProgress();
  WriteGameRunningMarker(false);
}

void BringGameBack() {
  if (!g_putAway) return;
  g_putAway = false;
  if (!GameRunning()) return;
  WriteGameRunningMarker(true);
  GameWindowMinimised(false);
}

bool GamePutAway() { return g_putAway; }

}  // namespace pimbrook
