#include "run/game_run.h"

#include "diagnostics/testing_object.h"
#include "logic/game_logic_layer.h"
#include "logic/game_run_hooks.h"
#include "objects/game_object.h"
#include "objects/global_objects.h"
#include "platform/dialogs.h"
#include "platform/services.h"
#include "program/content_reader.h"
#include "program/orderly_stop.h"
#include "program/program_state.h"
#include "program/progress_notices.h"
#include "program/settings.h"
#include "render/global_resources.h"
#include "render/graphics.h"
#include "util/content_errors.h"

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
    auto layer = g_objLogicLayer;
    if (saveGame) layer->TurnOff();
    layer->Release();
  }
  g_objLogicLayer.reset();
  ReleaseGlobalObjects();
  DropProgramLists();
  g_objEventLog.reset();
  ReleaseGraphics();
  g_bGameActive = false;
}

void ShowStartUpProblem(const std::string& text) {
  if (Dialogs* dialogs = Platform().dialogs) dialogs->ShowMessage(text, "");
}

// A list that did not load whole stops start-up after one box: the
// not-found box of a missing file, or one naming the file, line and problem.
bool ListLoaded(const ListProblem& problem) {
  if (!problem.Found()) return !OrderlyStopRequested();
  if (!problem.boxShown) ShowStartUpProblem(problem.text + "\n\nThe game cannot start.");
  return false;
}

// Start-up stops at the first step that cannot complete.
bool StartUpSteps(std::int32_t surface) {
  if (Device* device = Platform().device) InitGraphics(*device);
  if (OrderlyStopRequested()) return false;
  ListProblem sounds, scripts, pictures, objects;
  LoadGlobalSounds(&sounds);
  if (!ListLoaded(sounds)) return false;
  g_objLogicLayer = std::make_shared<GameLogicLayer>();
  LoadGlobalScripts(&scripts);
  if (!ListLoaded(scripts)) return false;
  LoadGlobalPictures(&pictures);
  if (!ListLoaded(pictures)) return false;
  LoadGlobalObjects(g_objLogicLayer, surface, &objects);
  if (!ListLoaded(objects)) return false;
  g_objLogicLayer->Initialize(surface);
  if (OrderlyStopRequested()) return false;
  g_objLogicLayer->TurnOn();
  if (OrderlyStopRequested()) return false;
  if (!g_objLogicLayer->CurrentScreen()) {
    ShowStartUpProblem("The first screen \"introscreen\" could not be loaded from \\Info\\screens.txt.");
    return false;
  }
  return true;
}

}  // namespace

bool StartGame(const std::string& programFolder, std::int32_t surface) {
  g_strAppPath = programFolder;
  SetContentFolder(programFolder);  // problems name files relative to it
  ClearOrderlyStop();
  ResetProgressNotices();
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
