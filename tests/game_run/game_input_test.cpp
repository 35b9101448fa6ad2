#include "shell/run/game_input.h"

#include <gtest/gtest.h>

#include "shell/common/program_state.h"
#include "shell/run/game_run.h"

namespace pimbrook {
namespace {

TEST(GameInput, InputBeforeTheLogicLayerExistsDoesNothing) {
  ASSERT_EQ(g_objLogicLayer, nullptr);
  GameKeyEscape();
  GameMouseMove(10, 10);
  GameMouseDown(10, 10);
  GameWindowClosed();  // no game is running: nothing to shut down
  EXPECT_EQ(g_objLogicLayer, nullptr);
  EXPECT_FALSE(GameRunning());
}

}  // namespace
}  // namespace pimbrook
