#include "logic/draw_timer.h"

#include <memory>

#include "logic/game_logic_layer.h"
#include "program/program_state.h"

namespace pimbrook {

void DrawTimerProc(TimerId) {
  if (!g_bGameActive) return;
  // Held: the frame may end the game and drop the layer.
  const std::shared_ptr<GameLogicLayer> layer = g_objLogicLayer;
  if (layer) layer->draw();
}

}  // namespace pimbrook
