/*
 * Plays screens of the sample game through SampleGame without the game logic layer. A test clicks
 * at screen coordinates, sends messages straight to screens and advances the fake timers. It then
 * reads object states, positions and the messages that reached the top. TearDown turns content
 * problems recorded during the test into failures and puts the global difficulty back to "normal",
 * so a test that changes it does not affect the next. Tests drain the message list with
 * TakeMessages before the step under test, so older messages cannot satisfy a check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "objects/game_object.h"
#include "objects/object_types.h"
#include "tests/content/sample_game.h"
#include "util/content_errors.h"

namespace pimbrook {

// The game's difficulty setting, set directly by the easy test and reset in TearDown.
extern std::string g_strDifficulty;

namespace {

using testing::ChildNamed;
using testing::SampleGame;

// Exact, case-sensitive match against whole messages.
bool Has(const std::vector<std::string>& messages, const std::string& message) {
  return std::find(messages.begin(), messages.end(), message) != messages.end();
}

class SampleGamePlay : public ::testing::Test {
 protected:
  void TearDown() override {
    for (const auto& problem : ContentProblems()) ADD_FAILURE() << FormatContentProblem(problem);
    g_strDifficulty = "normal";
  }
  // The cursor name is prefixed to "mouseclick", so the argument chooses the tool the click is
  // made with; "hand" is the plain pointer.
  void Click(GameObject& screen, int x, int y, const std::string& cursor = "hand") {
    screen.UpdateGameObject(x, y, cursor + "mouseclick");
  }
  // Fires whatever timed changes fall within ms milliseconds, with no real waiting.
  void Wait(int ms) { game.world.platform.timers.Advance(ms); }

  SampleGame game;
};

// Every clickable thing of the halls and rooms, clicked where the child
// sees it, sends its message up to the game.
struct ClickCase {
  const char* screen;
  int x, y;
  const char* message;
};

TEST_F(SampleGamePlay, ClickablesSendTheirMessages) {
  // Each point lies inside the region of the child that sends the message, in 800 x 600 screen
  // coordinates.
  const ClickCase cases[] = {
      {"introscreen", 670, 360, "cs_floor1hall1"},   {"introscreen", 52, 52, "exitondemand"},
      {"floor1hall1", 315, 330, "cs_bunnyroom"},     {"floor1hall1", 450, 330, "cs_puppyroom"},
      {"floor1hall1", 585, 330, "cs_emptytoolroom"}, {"floor1hall1", 727, 330, "cs_elevator"},
      {"floor1hall1", 210, 340, "tool_medicalbook"}, {"floor2hall1", 315, 330, "cs_bearroom"},
      {"floor2hall1", 475, 240, "valuescreen"},      {"floor2hall1", 590, 320, "stopmusic"},
      {"floor2hall1", 727, 330, "cs_elevator"},      {"elevator", 560, 235, "cs_floor1hall1"},
      {"elevator", 560, 345, "cs_floor2hall1"},      {"bunnyroom", 732, 330, "cs_floor1hall1"},
      {"bearroom", 732, 330, "cs_floor2hall1"},      {"emptytoolroom", 260, 200, "tool_stethoscope"},
      {"emptytoolroom", 470, 340, "tool_icepack"},   {"emptytoolroom", 600, 440, "resettools"},
      {"emptytoolroom", 732, 330, "cs_floor1hall1"}, {"reminderscreen2", 84, 530, "cs_floor2hall1"},
  };
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(std::string(c.screen) + " -> " + c.message);
    auto screen = game.Screen(c.screen);
    ASSERT_NE(screen, nullptr);
    // Drains what earlier cases or building the screen sent, so only this click's messages are
    // checked.
    game.TakeMessages();
    Click(*screen, c.x, c.y);
    EXPECT_TRUE(Has(game.TakeMessages(), c.message));
  }
}

TEST_F(SampleGamePlay, ASupplyRoomToolGoesIntoTheTrayAndBecomesTheCursor) {
  auto room = game.Screen("emptytoolroom");
  auto tray = game.Screen("tools");
  ASSERT_NE(room, nullptr);
  ASSERT_NE(tray, nullptr);
  // The game answers "tool_stethoscope" by asking the tray, and the tray's
  // "yes" by running the tool's toolwon script.
  Click(*room, 260, 200);
  ASSERT_TRUE(Has(game.TakeMessages(), "tool_stethoscope"));
  // Routes to the stethoscope child's toolwon script; what that script sends travels up to the top
  // and is checked next.
  room->HandleMessage("toobj_stethoscope_runscript_toolwon", nullptr, false, false);
  const auto won = game.TakeMessages();
  ASSERT_TRUE(Has(won, "toscreen_tools_addglobalobj_stethoscopetool"));
  EXPECT_TRUE(Has(won, "cursor_stethoscope"));

  tray->HandleMessage("addglobalobj_stethoscopetool", nullptr, false, false);
  auto tool = ChildNamed(*tray, "stethoscopetool");
  ASSERT_NE(tool, nullptr);
  // Slot positions step from the hand's slot, so the first tool added lands second at x 145.
  EXPECT_EQ(tool->xpos, 145) << "second in the tray, after the hand";
  EXPECT_EQ(tool->ypos, 500);
  // Asking for a tool the tray already holds answers tool_alreadyhavetool instead of adding it
  // again.
  tray->HandleMessage("Addchild?_stethoscope", nullptr, false, false);
  EXPECT_TRUE(Has(game.TakeMessages(), "tool_alreadyhavetool"));
  // A click on the tray's tool makes it the cursor.
  Click(*tray, 185, 540, "thermometer");
  EXPECT_TRUE(Has(game.TakeMessages(), "cursor_stethoscope"));
}

TEST_F(SampleGamePlay, TheTrayScrollsWhenItHoldsEveryTool) {
  auto tray = game.Screen("tools");
  ASSERT_NE(tray, nullptr);
  // Six tools plus the hand are more than the tray shows, so it scrolls one place to keep the
  // newest visible.
  for (const char* tool : {"medicalbook", "stethoscope", "thermometer", "bandage", "medicine", "icepack"})
    tray->HandleMessage(std::string("addglobalobj_") + tool + "tool", nullptr, false, false);
  auto* screen = dynamic_cast<ScreenObject*>(tray.get());
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->ScrollOffset(), 1) << "the newest tools show";
  auto left = ChildNamed(*tray, "leftarrow");
  auto right = ChildNamed(*tray, "rightarrow");
  ASSERT_TRUE(left && right);
  EXPECT_TRUE(left->Visible && right->Visible);
  EXPECT_EQ(left->xpos, 15);
  EXPECT_EQ(right->xpos, 620);
  // (35, 540) falls on the left arrow at x 15; offset 0 brings the hand back into view. (640, 540)
  // falls on the right arrow at x 620.
  Click(*tray, 35, 540);
  EXPECT_EQ(screen->ScrollOffset(), 0);
  EXPECT_TRUE(ChildNamed(*tray, "handtool")->Visible);
  Click(*tray, 640, 540);
  EXPECT_EQ(screen->ScrollOffset(), 1);
}

TEST_F(SampleGamePlay, TheBunnyGetsBetterStepByStep) {
  auto room = game.Screen("bunnyroom");
  ASSERT_NE(room, nullptr);
  auto bunny = ChildNamed(*room, "bunny");
  auto doctor = ChildNamed(*room, "doctor");
  ASSERT_TRUE(bunny && doctor);
  const int headX = 400, headY = 280, legX = 400, legY = 470;

  // The wrong tool hurts; at normal difficulty the patient starts over.
  Click(*room, headX, headY, "bandage");
  // Wrong tool on the head: "default-owww" for under 6 s, then back to "default"; the further 8 s
  // let pending timed changes finish before the next click.
  EXPECT_EQ(bunny->CurrentState(), "default-owww");
  Wait(6000);
  EXPECT_EQ(bunny->CurrentState(), "default");
  Wait(8000);

  // A hand shows what the patient needs.
  Click(*room, headX, headY);
  EXPECT_EQ(bunny->CurrentState(), "default-hint");
  // A hint state draws two frames at once.
  EXPECT_EQ(bunny->CurrentFrames().size(), 2u) << "the patient and its bubble";
  Wait(8000);
  EXPECT_EQ(bunny->CurrentState(), "default");

  // The thermometer on the head is the right first step: the patient moves to better1, first
  // through its hint variant.
  Click(*room, headX, headY, "thermometer");
  EXPECT_EQ(bunny->CurrentState(), "better1-hint") << "better, and says what is next";
  EXPECT_TRUE(bunny->EffectsRunning());
  Wait(8000);
  EXPECT_EQ(bunny->CurrentState(), "better1");

  game.TakeMessages();
  // The bandage on the leg cures from better1: the bunny celebrates, two messages go to the hall's
  // cure chart and the doctor cheers.
  Click(*room, legX, legY, "bandage");
  EXPECT_EQ(bunny->CurrentState(), "celebrate");
  const auto cured = game.TakeMessages();
  EXPECT_TRUE(Has(cured, "toscreen_floor1hall1_toobj_curechart_addpoints_cured_1"));
  EXPECT_TRUE(Has(cured, "toscreen_floor1hall1_toobj_curechart_incrementstate"));
  // rfind at position 0 tests for a prefix, since a varying number follows "greatjob".
  EXPECT_EQ(doctor->CurrentState().rfind("greatjob", 0), 0u) << doctor->CurrentState();
  Wait(8000);
  EXPECT_EQ(bunny->CurrentState(), "better2");
  EXPECT_EQ(doctor->CurrentState(), "default");

  // Cured: any tool only brings thanks.
  Click(*room, headX, headY, "bandage");
  // Once cured, any tool only brings the hint variant of better2.
  EXPECT_EQ(bunny->CurrentState(), "better2-hint");
}

TEST_F(SampleGamePlay, OnEasyAWrongToolOnlyAsksToTryAgain) {
  g_strDifficulty = "Easy";
  auto room = game.Screen("puppyroom");
  ASSERT_NE(room, nullptr);
  auto puppy = ChildNamed(*room, "puppy");
  auto doctor = ChildNamed(*room, "doctor");
  Click(*room, 400, 390, "stethoscope");
  ASSERT_EQ(puppy->CurrentState(), "better1-hint");
  Wait(8000);
  // On easy a wrong tool gives "better1-owww" and returns to better1 after 4 s instead of starting
  // over, while the doctor says try again.
  Click(*room, 400, 390, "medicine");
  EXPECT_EQ(puppy->CurrentState(), "better1-owww");
  Wait(4000);
  EXPECT_EQ(puppy->CurrentState(), "better1");
  EXPECT_EQ(doctor->CurrentState(), "tryagain");
}

TEST_F(SampleGamePlay, TheBearsGermsAreASubGame) {
  auto room = game.Screen("bearroom");
  ASSERT_NE(room, nullptr);
  auto bear = ChildNamed(*room, "bear");
  // The thermometer first, then 10 s to settle into better1, where the stethoscope is the next
  // step.
  Click(*room, 400, 280, "thermometer");
  Wait(10000);
  ASSERT_EQ(bear->CurrentState(), "better1");
  game.TakeMessages();
  Click(*room, 400, 390, "stethoscope");
  // The step opens the germ sub-game; the bear waits in better1 until a result comes back.
  EXPECT_TRUE(Has(game.TakeMessages(), "subgame_germgamescreen"));
  EXPECT_EQ(bear->CurrentState(), "better1");

  // Results are addressed to every object of type "patient": a loss gives "better1-sad", a win
  // gives "better2-hint" and then better2.
  room->HandleMessage("totype_patient_useraction_gamelost", nullptr, false, false);
  EXPECT_EQ(bear->CurrentState(), "better1-sad");
  Wait(10000);
  room->HandleMessage("totype_patient_useraction_gamewon", nullptr, false, false);
  EXPECT_EQ(bear->CurrentState(), "better2-hint");
  Wait(10000);
  EXPECT_EQ(bear->CurrentState(), "better2");
}

TEST_F(SampleGamePlay, PoppingEveryGermWinsTheGermGame) {
  auto germs = game.Screen("germgamescreen");
  ASSERT_NE(germs, nullptr);
  auto stars = ChildNamed(*germs, "scoremenu");
  ASSERT_NE(stars, nullptr);
  const int places[][2] = {{155, 235}, {375, 195}, {605, 255}, {265, 415}, {525, 435}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_FALSE(Has(game.TakeMessages(), "subgame_won"));
    Click(*germs, places[i][0], places[i][1]);
    // A second click on the same spot must not count the popped germ again; the stars reach
    // better5 only after five distinct germs.
    Click(*germs, places[i][0], places[i][1]);  // a popped germ counts once
    Wait(500);
  }
  EXPECT_EQ(stars->CurrentState(), "better5");
  const auto end = game.TakeMessages();
  EXPECT_TRUE(Has(end, "subgame_won"));
  EXPECT_FALSE(Has(end, "subgame_lost"));
}

TEST_F(SampleGamePlay, TheGermGameIsLostWhenTheSandRunsOut) {
  auto germs = game.Screen("germgamescreen");
  ASSERT_NE(germs, nullptr);
  auto timer = ChildNamed(*germs, "sandtimer");
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->CurrentState(), "running");
  // The screen is updated after each wait before messages are read: at 30 s the timer still runs,
  // and by 45 s it shows "timeup" and the update sends subgame_lost.
  germs->UpdateGameObject(20, 20, "handmouseover");
  Wait(30000);
  germs->UpdateGameObject(20, 20, "handmouseover");
  EXPECT_FALSE(Has(game.TakeMessages(), "subgame_lost")) << "still running after 30 s";
  Wait(15000);
  EXPECT_EQ(timer->CurrentState(), "timeup");
  germs->UpdateGameObject(20, 20, "handmouseover");
  EXPECT_TRUE(Has(game.TakeMessages(), "subgame_lost"));
}

TEST_F(SampleGamePlay, TheExitDialogAsksAndAnswers) {
  auto cursors = game.Screen("cursors");
  ASSERT_NE(cursors, nullptr);
  auto dialog = ChildNamed(*cursors, "exitdialog");
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->Visible);
  // The dialog is shown by type, then answered: (505, 109) says no, hiding it and ending the exit
  // request, while (295, 109) says yes and sends exitgame.
  cursors->HandleMessage("showtype_dialog", nullptr, false, false);
  ASSERT_TRUE(dialog->Visible);
  Click(*cursors, 505, 109);
  const auto no = game.TakeMessages();
  EXPECT_TRUE(Has(no, "hidetype_dialog"));
  EXPECT_TRUE(Has(no, "endexitondemand"));
  EXPECT_FALSE(dialog->Visible);
  cursors->HandleMessage("showtype_dialog", nullptr, false, false);
  Click(*cursors, 295, 109);
  EXPECT_TRUE(Has(game.TakeMessages(), "exitgame"));
}

TEST_F(SampleGamePlay, APatientsProgressComesBackFromItsMemento) {
  auto room = game.Screen("bunnyroom");
  ASSERT_NE(room, nullptr);
  Click(*room, 400, 280, "thermometer");
  ASSERT_EQ(ChildNamed(*room, "bunny")->CurrentState(), "better1-hint");
  // Saved while the bunny still talks: the state it talks from is kept.
  GameObjectMemento memento;
  // The memento is taken from the first screen, which is then turned off; Screen builds a second,
  // separate object from the same header.
  room->CreateMemento(memento);
  room->TurnOff();
  auto again = game.Screen("bunnyroom");
  ASSERT_NE(again, nullptr);
  ASSERT_NE(again, room);
  again->TurnOff();
  // The new screen is loaded while off, then turned on; the bunny comes back in better1 without
  // the hint, at x 290.
  again->LoadMemento(memento);
  again->TurnOn();
  EXPECT_EQ(ChildNamed(*again, "bunny")->CurrentState(), "better1");
  EXPECT_EQ(ChildNamed(*again, "bunny")->xpos, 290);
}

TEST_F(SampleGamePlay, ACuredPatientFillsAHeartOnTheChart) {
  auto hall = game.Screen("floor1hall1");
  ASSERT_NE(hall, nullptr);
  auto chart = ChildNamed(*hall, "curechart");
  ASSERT_NE(chart, nullptr);
  // The same two messages a cured bunny sends to the hall; the chart counts one "cured" point and
  // moves to better1.
  hall->HandleMessage("toobj_curechart_addpoints_cured_1", nullptr, false, false);
  hall->HandleMessage("toobj_curechart_incrementstate", nullptr, false, false);
  auto* points = dynamic_cast<PointSystemObject*>(chart.get());
  ASSERT_NE(points, nullptr);
  ASSERT_NE(points->Points().Find("cured"), nullptr);
  EXPECT_EQ(points->Points().Find("cured")->m_nPoints, 1);
  EXPECT_EQ(chart->CurrentState(), "better1");
}

}  // namespace
}  // namespace pimbrook
