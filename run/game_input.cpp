#include "run/game_input.h"

#include <cstdint>
#include <memory>

#include "logic/game_logic_layer.h"
#include "platform/media_graph.h"
#include "platform/services.h"
#include "platform/timer_service.h"
#include "program/program_state.h"
#include "run/game_run.h"

namespace pimbrook {

void GameMouseDown(int x, int y) {
  if (auto layer = g_objLogicLayer)
    layer->MapMouseClick(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
}

void GameMouseMove(int x, int y) {
  if (auto layer = g_objLogicLayer)
    layer->MapMouseCoords(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
}

void GameKeyEscape() {
  if (auto layer = g_objLogicLayer) layer->HandleMessage("exitondemand", nullptr, false, false);
}

void GamePointerLifted() {
  if (auto layer = g_objLogicLayer) layer->RestCursor();
}

void GameWindowClosed() { ShutdownGame(); }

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
