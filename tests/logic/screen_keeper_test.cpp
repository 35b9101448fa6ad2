/*
 * Tests the screen keeper, which loads screens named in the screen list and keeps them in a cache.
 * Start-up caches introscreen, tools and cursors. Each cs_ message asks for a room and marks the
 * one left as free to release. With five screens cached, asking for a new one evicts the released
 * screen with the highest stamp and keeps its memento. Subgames and tutorials are built afresh and
 * never cached or saved. Further tests cover listing screens, writing ScreenInfo.txt, faulty list
 * lines and a missing list.
 */
#include "logic/screen_keeper.h"

#include <gtest/gtest.h>

#include "objects/game_object.h"
#include "program/orderly_stop.h"
#include "tests/logic/logic_game.h"
#include "tests/support/content_error_capture.h"
#include "util/text.h"

namespace pimbrook {
namespace {

using testing::LogicGame;
using testing::TempFolder;
using Names = std::vector<std::string>;

TEST(ScreenKeeper, SixRoomsInTurnEvictTheReleasedScreenLongestUnasked) {
  TempFolder root;
  LogicGame game(root);
  game.Start();
  ASSERT_EQ(game.CacheNames(), (Names{"introscreen", "tools", "cursors"}));

  struct Step {
    const char* room;
    Names cache;
    const char* evicted;
  };
  // Worked steps: after room2 five screens are cached, so room3 evicts introscreen, which was
  // released when room1 was entered; from then on each new room evicts the room two before it,
  // while tools and cursors are never released.
  const std::vector<Step> steps = {
      {"room1", {"introscreen", "tools", "cursors", "room1"}, nullptr},
      {"room2", {"introscreen", "tools", "cursors", "room1", "room2"}, nullptr},
      {"room3", {"tools", "cursors", "room1", "room2", "room3"}, "introscreen"},
      {"room4", {"tools", "cursors", "room2", "room3", "room4"}, "room1"},
      {"room5", {"tools", "cursors", "room3", "room4", "room5"}, "room2"},
      {"room6", {"tools", "cursors", "room4", "room5", "room6"}, "room3"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.room);
    // The pointer is taken before the send, because Screen returns null once the screen is
    // evicted.
    const auto leaving = step.evicted ? game.Screen(step.evicted) : nullptr;
    game.Send(std::string("cs_") + step.room);
    EXPECT_EQ(game.CacheNames(), step.cache);
    if (!step.evicted) continue;
    ASSERT_NE(leaving, nullptr);
    EXPECT_TRUE(leaving->IsReleased()) << "an evicted screen is unloaded";
    EXPECT_TRUE(game.layer->Keeper()->Mementos().Contains(step.evicted)) << "and its memento kept";
  }
  EXPECT_FALSE(game.Screen("tools")->IsReleased());
  EXPECT_FALSE(game.Screen("cursors")->IsReleased());
}

TEST(ScreenKeeper, ATieGoesToTheFirstInCacheOrderAndAskingAgainTakesBackTheRelease) {
  TempFolder root;
  LogicGame game(root);
  game.Start();
  ScreenKeeper& keeper = *game.layer->Keeper();
  const auto stamps = [&] {
    std::vector<int> values;
    for (const auto& entry : keeper.ScreenCache()) values.push_back(entry.value.m_nTimeStamp);
    return values;
  };
  // A stamp counts how long a screen has gone unasked: every request ages the others by one, a
  // newly built screen starts at 0 and one taken from the cache gets 1.
  EXPECT_EQ(stamps(), (std::vector<int>{2, 1, 0}));
  const auto room1 = keeper.GetScreen("room1");
  const auto room2 = keeper.GetScreen("room2");
  // Marks room1 releasable; asking for it again before any eviction clears the mark.
  keeper.FreeToReleaseScreen(room1);
  EXPECT_EQ(keeper.GetScreen("room1"), room1);
  EXPECT_FALSE(keeper.ScreenCache().Find("room1")->m_bIsReleased);
  EXPECT_EQ(stamps(), (std::vector<int>{5, 4, 3, 1, 1})) << "taken from the cache: stamp 1, the others age";
  keeper.FreeToReleaseScreen(room2);
  keeper.FreeToReleaseScreen(room1);
  keeper.GetScreen("room3");
  // Trace: room1 and room2 both have stamp 1 when room3 is asked for, and room1 goes because it
  // comes first in the cache.
  EXPECT_EQ(game.CacheNames(), (Names{"introscreen", "tools", "cursors", "room2", "room3"}))
      << "two released screens equally long unasked: the first in cache order goes";
  keeper.GetScreen("room1");  // evicts room2, the one released screen
  keeper.GetScreen("room2");
  EXPECT_EQ(game.CacheNames(), (Names{"introscreen", "tools", "cursors", "room3", "room1", "room2"}))
      << "nothing was releasable: the cache grew";
  // Before the growth the stamps were 7, 6, 5, 1, 0; the uncached room2 starts at 0 and ages the
  // rest.
  EXPECT_EQ(stamps(), (std::vector<int>{8, 7, 6, 2, 1, 0}));
}

TEST(ScreenKeeper, ARoomRevisitedWhileCachedIsTheSameObjectWithItsMementoApplied) {
  TempFolder root;
  LogicGame game(root);
  game.Start();
  game.Send("cs_room1");
  const auto room = game.layer->CurrentScreen();
  const auto scalpel = game.Child(room, "scalpel");
  ASSERT_NE(scalpel, nullptr);
  scalpel->xpos = 33;
  scalpel->ProcessState("won");
  // Leaving room1 saves its memento as it stands, so the changes made afterwards are undone on
  // return.
  game.Send("cs_room2");  // saves room1 as the player left it
  scalpel->xpos = 99;
  scalpel->ProcessState("default");

  game.Send("cs_room1");
  EXPECT_EQ(game.layer->CurrentScreen(), room) << "taken from the cache, not built again";
  EXPECT_EQ(game.Child(room, "scalpel"), scalpel);
  EXPECT_EQ(scalpel->xpos, 33);
  EXPECT_EQ(scalpel->CurrentState(), "won");
}

TEST(ScreenKeeper, SubgamesAndTutorialsAreBuiltAfreshAndNeverRemembered) {
  TempFolder root;
  LogicGame game(root);
  game.Start();
  ScreenKeeper& keeper = *game.layer->Keeper();
  for (const char* name : {"game1", "tutorialroom"}) {
    SCOPED_TRACE(name);
    // Two requests give two different objects, which shows these screens never enter the cache.
    const auto first = keeper.GetScreen(name);
    const auto second = keeper.GetScreen(name);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    // Saving and releasing such a screen leaves no cache entry, and the restart below shows no
    // memento survives either.
    keeper.SaveScreen(first);
    keeper.ReleaseScreen(first);
    EXPECT_FALSE(keeper.ScreenCache().Contains(name));
  }
  game.Send("cs_game1");
  game.Send("cs_tutorialroom");
  game.Send("cs_room1");
  game.Stop();
  game.Start();
  const auto& mementos = game.layer->Keeper()->Mementos();
  EXPECT_FALSE(mementos.Contains("game1"));
  EXPECT_FALSE(mementos.Contains("tutorialroom"));
  EXPECT_TRUE(mementos.Contains("room1"));
}

TEST(ScreenKeeper, ListsScreensAndWritesScreenInfo) {
  TempFolder root;
  LogicGame game(root);
  root.Write("Info/short.txt", testing::Lines({"\\screens\\introscreen.txt", "\\screens\\tools.txt",
                                               "\\screens\\cursors.txt", "\\screens\\floor1hall1.txt"}));
  game.Start();
  // The short list below shows that tools and cursors are left out of EnumerateScreens, hence the
  // minus 2.
  EXPECT_EQ(game.layer->Keeper()->EnumerateScreens().size(), testing::kScreens.size() - 2);

  ScreenKeeper keeper;
  keeper.InitializeScreenKeeper("\\Info\\short.txt", nullptr, 0);
  EXPECT_EQ(keeper.EnumerateScreens(), (Names{"introscreen", "floor1hall1"}));
  EXPECT_TRUE(keeper.DoesScreenExist("FLOOR1HALL1"));
  EXPECT_FALSE(keeper.DoesScreenExist("room1"));
  EXPECT_EQ(keeper.GetScreen("room1"), nullptr);
  // A null screen must be accepted without failing.
  keeper.FreeToReleaseScreen(nullptr);
  // ScreenInfo.txt pairs every list line's path with its screen name, tools and cursors included.
  EXPECT_EQ(
      root.Read("ScreenInfo.txt"),
      testing::Lines({"\\screens\\introscreen.txt", "introscreen", "\\screens\\tools.txt", "tools",
                      "\\screens\\cursors.txt", "cursors", "\\screens\\floor1hall1.txt", "floor1hall1"}));
}

TEST(ScreenKeeper, AFaultyScreenListKeepsEveryGoodLine) {
  TempFolder root;
  LogicGame game(root);
  root.Write("Info/bad.txt", testing::Lines({"\\screens\\room1.txt", "\\screens\\missing.txt", "",
                                             "\\screens\\ROOM1.txt", "\\screens\\room2.txt"}));
  game.Start();
  testing::ContentErrorCapture errors;
  // Dialogs raised by the game's own Start are cleared, so only this keeper's calls are counted.
  game.world->platform.dialogs.ClearCalls();
  ScreenKeeper keeper;
  keeper.InitializeScreenKeeper("\\Info\\bad.txt", nullptr, 0);
  EXPECT_EQ(keeper.EnumerateScreens(), (Names{"room1", "room2"}));
  const auto& calls = game.world->platform.dialogs.Calls();
  // Only the missing file raises a dialog; the empty and duplicate lines are only reported as
  // content problems.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_TRUE(ContainsNoCase(calls[0].text, "missing.txt not found")) << calls[0].text;
  const Names problems = errors.Lines();
  ASSERT_EQ(problems.size(), 3u);
  EXPECT_TRUE(ContainsNoCase(problems[0], "bad.txt:2: file \"screens/missing.txt\" not found"))
      << problems[0];
  EXPECT_TRUE(ContainsNoCase(problems[1], "bad.txt:3")) << problems[1];
  EXPECT_TRUE(ContainsNoCase(problems[2], "bad.txt:4: duplicate")) << problems[2];
}

// No content is written here, so the screen list is missing: the keeper asks for an orderly stop,
// shows one dialog and can give no screen.
TEST(ScreenKeeper, WithoutTheScreenListTheGameStopsInOrder) {
  TempFolder root;
  testing::ObjectWorld world(root.Path().string());
  ScreenKeeper keeper;
  keeper.InitializeScreenKeeper("\\Info\\screens.txt", nullptr, 0);
  EXPECT_TRUE(OrderlyStopRequested());
  ASSERT_EQ(world.platform.dialogs.Calls().size(), 1u);
  EXPECT_TRUE(ContainsNoCase(world.platform.dialogs.Calls()[0].text, "screens.txt not found"));
  EXPECT_EQ(keeper.GetScreen("introscreen"), nullptr);
}

}  // namespace
}  // namespace pimbrook
