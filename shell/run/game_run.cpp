/*
 * Starts and stops the game run, with running and shutting-down flags shared by both paths.
 * StartGame resets the global state, registers ShutdownGame as the shutdown handler and runs the
 * start-up steps. If a step fails, it takes everything down without turning the layer off and
 * clears the running marker. ShutdownGame turns the logic layer off, takes down the same pieces,
 * clears the marker and then calls the program-end handler. Setting g_shuttingDown makes
 * ShutdownGame return at once if it is reached again during a take-down.
 */
#include "shell/run/game_run.h"

#include "diagnostics/testing_object.h"
#include "logic/game_logic_layer.h"
#include "logic/game_run_hooks.h"
#include "objects/game_object.h"
#include "objects/global_objects.h"
#include "platform/dialogs.h"
#include "platform/services.h"
#include "render/global_resources.h"
#include "render/graphics.h"
#include "shell/common/orderly_stop.h"
#include "shell/common/program_state.h"
#include "shell/common/settings.h"

namespace pimbrook {

namespace {

bool g_running = false;
bool g_shuttingDown = false;

std::function<void()>& ProgramEnd() {
  static std::function<void()> handler;
  return handler;
}

// Takes down whatever start-up built, in shutdown's order.
void TakeDown(bool saveGame) {
  if (g_objLogicLayer) {
    // The local copy of the shared pointer keeps the layer alive through TurnOff and Release,
    // whatever they do to the global pointer.
    auto layer = g_objLogicLayer;
    if (saveGame) layer->TurnOff();
    layer->Release();
  }
  g_objLogicLayer.reset();
  ReleaseGlobalObjects();
  DropProgramLists();
  ReleaseGraphics();
  g_bGameActive = false;
}

// Start-up stops at the first step that cannot complete.
bool StartUpSteps(std::int32_t surface) {
  if (Device* device = Platform().device) InitGraphics(*device);
  // A stop can be requested during any step, so it is checked after each one, and start-up stops
  // at the first one that sees it.
  if (OrderlyStopRequested()) return false;
  if (!LoadGlobalSounds() || OrderlyStopRequested()) return false;
  g_objLogicLayer = std::make_shared<GameLogicLayer>();
  if (!LoadGlobalScripts() || OrderlyStopRequested()) return false;
  if (!LoadGlobalPictures() || OrderlyStopRequested()) return false;
  if (!LoadGlobalObjects(g_objLogicLayer, surface) || OrderlyStopRequested()) return false;
  g_objLogicLayer->Initialize(surface);
  if (OrderlyStopRequested()) return false;
  g_objLogicLayer->TurnOn();
  if (OrderlyStopRequested()) return false;
  // Start-up counts as failed when TurnOn leaves no current screen.
  if (!g_objLogicLayer->CurrentScreen()) {
    if (Dialogs* dialogs = Platform().dialogs)
      dialogs->ShowMessage("The first screen \"introscreen\" could not be loaded from \\Info\\screens.txt.",
                           "");
    return false;
  }
  return true;
}

}  // namespace

bool StartGame(const std::string& programFolder, std::int32_t surface) {
  g_strAppPath = programFolder;
  ClearOrderlyStop();
  WriteGameRunningMarker(true);
  g_bReleasingGlobals = false;
  g_bGameActive = true;
  g_objEventLog = std::make_unique<TestingObject>();
  g_objEventLog->Initialize("general", "general.txt", nullptr, 10);
  CreateProgramLists();
  SetShutdownGameHandler([] { ShutdownGame(); });
  g_running = true;
  g_shuttingDown = false;
  if (StartUpSteps(surface)) return true;
  // The reason is on screen already; leave nothing half built.
  g_shuttingDown = true;
  // Passing false skips TurnOff, so the half-built run is released without saving.
  TakeDown(false);
  WriteGameRunningMarker(false);
  g_running = false;
  g_shuttingDown = false;
  return false;
}

void ShutdownGame() {
  if (!g_running || g_shuttingDown) return;
  g_shuttingDown = true;
  TakeDown(true);
  // Only once the game is saved: a run killed while saving still offers
  // safe mode next time.
  WriteGameRunningMarker(false);
  SetShutdownGameHandler(nullptr);
  g_running = false;
  g_shuttingDown = false;
  if (ProgramEnd()) ProgramEnd()();
}

bool GameRunning() { return g_running; }

void SetProgramEndHandler(std::function<void()> handler) { ProgramEnd() = std::move(handler); }

}  // namespace pimbrook
