/*
 * Pauses and resumes a running game around one flag, which turns repeated put-away or bring-back
 * calls into no-ops.
 */
#include "run/game_put_away.h"

#include "logic/game_logic_layer.h"
#include "program/program_state.h"
#include "program/settings.h"
#include "run/game_input.h"
#include "run/game_run.h"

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
  // The flag clears even if the game has ended meanwhile, so nothing is resumed for a run that is
  // gone.
  if (!GameRunning()) return;
  WriteGameRunningMarker(true);
  GameWindowMinimised(false);
}

bool GamePutAway() { return g_putAway; }

}  // namespace pimbrook
