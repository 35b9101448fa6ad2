/*
 * Routes window events into the current logic layer. Each handler first copies g_objLogicLayer and
 * works on the copy, doing nothing while there is none. In one-switch mode the mouse acts as the
 * switch: any click chooses, and moves are ignored because the scanner moves the highlight itself.
 */
#include "run/game_input.h"

#include <cstdint>
#include <memory>

#include "logic/game_logic_layer.h"
#include "logic/switch_scanner.h"
#include "platform/media_graph.h"
#include "platform/services.h"
#include "platform/timer_service.h"
#include "program/program_state.h"
#include "run/game_run.h"

namespace pimbrook {

namespace {

bool OneSwitch(const GameLogicLayer& layer) {
  return layer.Scanner() && layer.Scanner()->Mode() == SwitchAccess::OneSwitch;
}

}  // namespace

void GameMouseDown(int x, int y) {
  auto layer = g_objLogicLayer;
  if (!layer) return;
  if (OneSwitch(*layer)) {
    layer->Scanner()->Choose();
    return;
  }
  layer->MapMouseClick(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
}

void GameMouseMove(int x, int y) {
  auto layer = g_objLogicLayer;
  if (!layer || OneSwitch(*layer)) return;
  layer->MapMouseCoords(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
}

void GameSwitchKey(SwitchKey key) {
  auto layer = g_objLogicLayer;
  // Switch keys work in any mode, as long as the layer has a scanner.
  SwitchScanner* scanner = layer ? layer->Scanner() : nullptr;
  if (!scanner) return;
  switch (key) {
    case SwitchKey::Move:
      scanner->Next();
      break;
    case SwitchKey::MoveBack:
      scanner->Previous();
      break;
    case SwitchKey::Choose:
      scanner->Choose();
      break;
  }
}

void GameKeyEscape() {
  if (auto layer = g_objLogicLayer) layer->HandleMessage("exitondemand", nullptr, false, false);
}

void GamePointerLifted() {
  if (auto layer = g_objLogicLayer) layer->RestCursor();
}

void GameWindowClosed() { ShutdownGame(); }

// Minimising pauses every timer and media playback, and restoring resumes them; a service the
// platform lacks is skipped.
void GameWindowMinimised(bool minimised) {
  PlatformServices& services = Platform();
  if (minimised) {
    if (services.timers) services.timers->PauseAll();
    if (services.media) services.media->PauseAll();
  } else {
    if (services.timers) services.timers->ResumeAll();
    if (services.media) services.media->ResumeAll();
  }
}

}  // namespace pimbrook
