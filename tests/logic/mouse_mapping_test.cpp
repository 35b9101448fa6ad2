/*
 * Tests how the logic layer turns pointer input into cursor moves and into the actions that
 * screens' scripts hear. Input arrives either as text messages such as MOUSECLICK_x_y or through
 * direct MapMouseClick and MapMouseCoords calls. The tests cover the order in which the exit
 * dialog, the tools and the current screen hear, the press that is swallowed after a cursor
 * change, and the photo cursor used when personalizing. Heard reads and then clears the recording
 * layer's log, so each check sees only the messages since the previous one.
 */
#include <gtest/gtest.h>

#include "objects/game_object.h"
#include "program/settings.h"
#include "tests/logic/logic_game.h"

namespace pimbrook {
namespace {

using testing::LogicGame;
using testing::TempFolder;
using Names = std::vector<std::string>;

// The screens that heard the pointer, in order, since the last call.
Names Heard(LogicGame& game) {
  Names heard = game.layer->Logged("heard_");
  game.layer->log.clear();
  return heard;
}

class MouseMapping : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Start();
    // Drops whatever the screens reported during start-up.
    Heard(game);
  }
  TempFolder root;
  LogicGame game{root};
};

TEST_F(MouseMapping, MessagesMoveAndClickLikeTheMouse) {
  game.Send("MOUSECLICK_100_200");
  // The cursor lands at the click less a fixed offset: 100 - 16 = 84 and 200 - 8 = 192.
  EXPECT_EQ(game.layer->Cursor()->xpos, 84);
  EXPECT_EQ(game.layer->Cursor()->ypos, 192);
  EXPECT_EQ(Heard(game), Names{"heard_introscreen_click"}) << "tools hidden, no exit dialog";
  game.Send("mousemove_-5_0");
  // Negative and zero positions take the same offsets: -5 - 16 = -21 and 0 - 8 = -8.
  EXPECT_EQ(game.layer->Cursor()->xpos, -21);
  EXPECT_EQ(game.layer->Cursor()->ypos, -8);
  EXPECT_EQ(Heard(game), Names{"heard_introscreen_over"});
  // "left" is not a number and the second message has no y at all, so neither one is acted on.
  game.Send("mouseclick_left_200");
  game.Send("mouseclick_100");
  EXPECT_TRUE(Heard(game).empty()) << "a position that is not a number is ignored";
}

TEST_F(MouseMapping, TheExitDialogHearsFirstAndTheOthersStillHear) {
  game.Send("cs_room1");
  Heard(game);
  game.layer->MapMouseClick(10, 10);
  EXPECT_EQ(Heard(game), (Names{"heard_tools_click", "heard_room1_click"}));
  // While the exit question is up, the cursors screen (holding exitdialog) hears first, ahead of
  // tools and room1.
  game.Send("exitondemand");
  game.layer->MapMouseCoords(10, 10);
  EXPECT_EQ(Heard(game), (Names{"heard_cursors_over", "heard_tools_over", "heard_room1_over"}));
  game.layer->MapMouseClick(10, 10);
  EXPECT_EQ(Heard(game), (Names{"heard_cursors_click", "heard_tools_click", "heard_room1_click"}));
  game.Send("endexitondemand");
  game.layer->MapMouseClick(10, 10);
  EXPECT_EQ(Heard(game), (Names{"heard_tools_click", "heard_room1_click"}));
}

TEST_F(MouseMapping, AfterACursorChangeOnlyTheSecondPressReachesTheScreen) {
  game.Send("cs_room1");
  game.Send("cursor_pencil");
  Heard(game);
  // The first press after cursor_pencil reaches only the tools screen and clears CursorChanged;
  // the cursor lands at 300 - 16 = 284.
  game.layer->MapMouseClick(300, 300);
  EXPECT_EQ(game.layer->Cursor(), game.Global("pencilcursor"));
  EXPECT_EQ(game.layer->Cursor()->xpos, 284);
  EXPECT_EQ(Heard(game), (Names{"heard_tools_click", "heard_tools_pencil"}));
  EXPECT_FALSE(game.layer->CursorChanged());
  game.layer->MapMouseClick(300, 300);
  EXPECT_EQ(Heard(game),
            (Names{"heard_tools_click", "heard_tools_pencil", "heard_room1_click", "heard_room1_pencil"}));
}

TEST_F(MouseMapping, ACursorWithoutAnObjectStillNamesTheAction) {
  // scissors has no global object, so there is no cursor object, yet the press and the move still
  // reach the screen.
  game.Send("cursor_scissors");
  ASSERT_EQ(game.layer->Cursor(), nullptr);
  game.layer->MapMouseClick(1, 1);  // the press of the cursor change
  game.layer->MapMouseClick(1, 1);
  game.layer->MapMouseCoords(1, 1);
  EXPECT_EQ(Heard(game), (Names{"heard_introscreen_click", "heard_introscreen_over"}));
}

TEST(MouseMappingPhoto, ThePhotoHeroFollowsMovesButNotPresses) {
  // g_bPersonalize is global, so it is reset after the inner block, where the game's destructor
  // has already stopped it.
  g_bPersonalize = true;
  {
    TempFolder root;
    LogicGame game(root);
    game.Start();
    const auto person = game.layer->PersonCursor();
    ASSERT_NE(person, nullptr);
    game.layer->MapMouseCoords(400, 300);
    // The photo cursor takes its own offsets, 400 - 82 = 318 and 300 - 50 = 250, while a press
    // moves only the main cursor.
    EXPECT_EQ(person->xpos, 318);
    EXPECT_EQ(person->ypos, 250);
    game.layer->MapMouseClick(500, 500);
    EXPECT_EQ(person->xpos, 318);
    EXPECT_EQ(game.layer->Cursor()->xpos, 484);
  }
  g_bPersonalize = false;
}

}  // namespace
}  // namespace pimbrook
