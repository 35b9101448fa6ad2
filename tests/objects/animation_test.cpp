/*
 * Drives a loaded object's animations with the fake platform clock, and checks how position lines
 * in frame files are read. The fixture writes a header, data, state, animation and frame file for
 * one object into a temporary folder, loads the object through an ObjectWorld and turns it on.
 * Each tick is one Advance of the animation's delay. The tests check which frames show after each
 * tick, when the timer stops, how runs return to earlier states, and that turning off ends
 * everything. TearDown turns the object off before releasing it, and drops it before the world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animation/position_line.h"
#include "objects/game_object.h"
#include "program/orderly_stop.h"
#include "program/program_state.h"
#include "tests/support/object_world.h"
#include "tests/support/temp_folder.h"
#include "util/content_errors.h"

namespace pimbrook {
namespace {

using testing::Lines;
using testing::ObjectWorld;
using testing::TempFolder;

// A frame record: name, no regions, stable position, texture x as its id.
std::vector<std::string> Frame(const std::string& name, int textureX) {
  // Nine fields per frame record; the texture x is the only field that differs between frames, so
  // each frame is distinct.
  return {name, "nothing", "stable", "stable", std::to_string(textureX), "0", "10", "10", "-"};
}

// An object "walker" with a still default state, a wave of two frame sets
// (3 and 5 frames, played once), a one-frame flash played once, and a
// one-frame glow that loops.
class Animation : public ::testing::Test {
 protected:
  void SetUp() override {
    // The data line's <CurrentDirectory> prefix names data.txt beside this header in w/; the two
    // trailing fields are left empty as "nothing".
    root.Write("w/walker.txt", Lines({"button", "walker", "0", "0", "0", "0", "<CurrentDirectory>\\data.txt",
                                      "nothing", "nothing"}));
    root.Write("w/data.txt", Lines({"<CurrentDirectory>\\states.txt", "<CurrentDirectory>\\anim.txt",
                                    "nothing", "nothing", "unused"}));
    // Six fields per state; the third names the animation, so default plays idle and each other
    // state plays the animation of its own name.
    root.Write("w/states.txt", Lines({"default", "nothing", "idle",  "nothing", "-", "-",  //
                                      "wave",    "nothing", "wave",  "nothing", "-", "-",  //
                                      "flash",   "nothing", "flash", "nothing", "-", "-",  //
                                      "glow",    "nothing", "glow",  "nothing", "-", "-"}));
    // After the picture and frames file, each animation is a name, a delay in milliseconds per
    // tick, loop or nonloop, one more field, one line per frame set, then "statedone". Wave has
    // two frame-set lines, and the uneven spaces in the second check that extra blanks between and
    // around names are ignored. Its delay of 100 matches the Advance(100) steps in the tests.
    root.Write("w/anim.txt", Lines({"\\w\\pic.bmp", "<CurrentDirectory>\\frames.txt",  //
                                    "idle",         "100",
                                    "loop",         "nothing",
                                    "i1",           "statedone",  //
                                    "wave",         "100",
                                    "nonloop",      "unused",
                                    "a1 a2 a3",     "  b1 b2  b3 b4 b5 ",  //
                                    "statedone",                           //
                                    "flash",        "50",
                                    "nonloop",      "nothing",
                                    "f1",           "statedone",  //
                                    "glow",         "50",
                                    "loop",         "nothing",
                                    "g1",           "statedone"}));
    std::vector<std::string> frames;
    int id = 1;
    // These names must match the frame-set lines in anim.txt; ids run from 1 to 11 in this order.
    for (const char* name : {"i1", "a1", "a2", "a3", "b1", "b2", "b3", "b4", "b5", "f1", "g1"}) {
      auto record = Frame(name, id++);
      frames.insert(frames.end(), record.begin(), record.end());
    }
    root.Write("w/frames.txt", Lines(frames));
    // Load returns null when the files cannot be read, so SetUp stops there and TearDown must
    // allow an empty walker.
    world = std::make_unique<ObjectWorld>(root.Path().string());
    walker = world->Load("\\w\\walker.txt");
    ASSERT_NE(walker, nullptr);
    walker->TurnOn();
  }
  // Turning off before Release stops any running timer; the walker is dropped before the world
  // that loaded it.
  void TearDown() override {
    if (walker) {
      walker->TurnOff();
      walker->Release(false);
    }
    walker.reset();
    world.reset();
  }

  // Name of the first shown frame, or an empty string when no frame set is showing.
  std::string FirstFrame() const {
    return walker->CurrentFrames().empty() ? "" : walker->CurrentFrames().front()->Name;
  }
  // One name per frame set currently shown, in frame-set order; wave shows two at once.
  std::vector<std::string> ShownFrames() const {
    std::vector<std::string> names;
    for (const auto& frame : walker->CurrentFrames()) names.push_back(frame->Name);
    return names;
  }

  TempFolder root;
  std::unique_ptr<ObjectWorld> world;
  std::shared_ptr<GameObject> walker;
};

// ProcessState shows tick 1 at once, and each Advance(100) adds one tick. The three-frame set
// wraps to a1 a2 while the five-frame set reaches b5 on tick 5, so the run ends when the longer
// set finishes. The timer is then removed from both TimerID and the global timer list, and the
// last frames stay on screen.
TEST_F(Animation, SetsOfThreeAndFiveAreDoneAfterFiveTicks) {
  walker->ProcessState("wave");
  ASSERT_NE(walker->TimerID, 0);
  std::vector<std::string> firstSet = {FirstFrame()};
  for (int tick = 2; tick <= 5; ++tick) {
    world->platform.timers.Advance(100);
    firstSet.push_back(FirstFrame());
  }
  EXPECT_EQ(firstSet, (std::vector<std::string>{"a1", "a2", "a3", "a1", "a2"}));
  EXPECT_EQ(ShownFrames(), (std::vector<std::string>{"a2", "b5"}));
  EXPECT_EQ(walker->TimerID, 0) << "the run is over after the fifth tick";
  EXPECT_EQ(g_colAnimationTimers->Count(), 0u);
  world->platform.timers.Advance(500);
  EXPECT_EQ(ShownFrames(), (std::vector<std::string>{"a2", "b5"})) << "the last frames stay";
  EXPECT_EQ(walker->CurrentState(), "wave") << "no run was started, so nothing to return to";
}

// Flash has one frame and does not loop, so it ends on the tick RunState shows and the object goes
// straight back to default. Glow also has one frame but loops, so it stays, and a single frame
// needs no timer at all.
TEST_F(Animation, AOneFrameRunReturnsAtOnceWhileALoopingOneStays) {
  walker->RunState("flash");
  EXPECT_EQ(walker->CurrentState(), "default") << "the flash is done at its first tick";
  EXPECT_TRUE(walker->ReturnStates().empty());
  walker->RunState("glow");
  EXPECT_EQ(walker->CurrentState(), "glow");
  world->platform.timers.Advance(1000);
  EXPECT_EQ(walker->CurrentState(), "glow");
  EXPECT_EQ(walker->TimerID, 0) << "one frame runs no timer";
}

// The second RunState happens while wave is running, yet the return stack keeps only the state
// from before the first run. The third RunState restarts wave, which shows tick 1 at once; 400 ms
// gives ticks 2 to 5, so wave ends and the object returns to default.
TEST_F(Animation, ARunStartedDuringARunReturnsToTheStateBeforeTheFirst) {
  walker->RunState("wave");
  walker->RunState("glow");
  EXPECT_EQ(walker->ReturnStates(), (std::vector<std::string>{"default"}));
  walker->RunState("wave");  // glow loops; wave ends after five ticks
  world->platform.timers.Advance(400);
  EXPECT_EQ(walker->CurrentState(), "default");
}

// Two ticks after the start show a3. Asking again for the running animation keeps both the frame
// and the timer id. "terminate" stops the timer but leaves the animation name in place.
TEST_F(Animation, ChangingToTheRunningAnimationDoesNotRestartIt) {
  walker->ProcessState("wave");
  world->platform.timers.Advance(200);
  EXPECT_EQ(FirstFrame(), "a3");
  const auto timer = walker->TimerID;
  walker->ProcessState("wave");
  EXPECT_EQ(FirstFrame(), "a3");
  EXPECT_EQ(walker->TimerID, timer);
  walker->SetAnimationState("terminate");
  EXPECT_EQ(walker->TimerID, 0);
  EXPECT_EQ(walker->CurrentAnimationState(), "wave") << "terminate keeps the name";
}

// Timers are listed under the decimal text of TimerID; once that entry is gone, firing the timer
// no longer moves the frames.
TEST_F(Animation, ATimerFiringAfterItsObjectLeftTheListDoesNothing) {
  walker->ProcessState("wave");
  EXPECT_EQ(FirstFrame(), "a1");
  g_colAnimationTimers->Remove(std::to_string(walker->TimerID));
  world->platform.timers.Advance(300);
  EXPECT_EQ(FirstFrame(), "a1");
}

// Turning off in the middle of a run stops the timer, leaves the run for the state before it and
// empties both the return stack and the timer list.
TEST_F(Animation, TurningOffStopsTheTimerAndComesBackFromARun) {
  walker->RunState("wave");
  world->platform.timers.Advance(100);
  walker->TurnOff();
  EXPECT_EQ(walker->TimerID, 0);
  EXPECT_EQ(walker->CurrentState(), "default");
  EXPECT_TRUE(walker->ReturnStates().empty());
  EXPECT_EQ(g_colAnimationTimers->Count(), 0u);
}

// "stable+N" reads as -N, with -1 keeping the position. A "/" or "\\" suffix gives the frame-set
// size, and "A+B" adds the two numbers. Spaces and the case of "stable" do not matter, and "2.5"
// is cut down to 2. "stable+0" reads as 0 here because it is read down, not across.
TEST(PositionLine, ReadsEveryForm) {
  const struct {
    const char* text;
    bool horizontal;
    int position;
    int size;
  } cases[] = {
      {"stable+1", true, -1, 0},  // -1 means "keep", not a move of one pixel
      {"stable+4", true, -4, 0},   {"stable / 80", true, -1, 80}, {"35/120", true, 35, 120},
      {"35\\120", false, 35, 120}, {"100+20", true, 120, 0},      {"100 +20", true, 120, 0},
      {"stable", true, -1, 0},     {"Stable", false, -1, 0},      {" 42 ", true, 42, 0},
      {"2.5", true, 2, 0},         {"stable+0", false, 0, 0},
  };
  for (const auto& c : cases) {
    // The file name and line number are passed only for reporting problems.
    const FramePosition result = ReadPositionLine(c.text, c.horizontal, "frames.txt", 3);
    EXPECT_EQ(result.position, c.position) << c.text;
    EXPECT_EQ(result.frameSetSize, c.size) << c.text;
    EXPECT_FALSE(result.fatal) << c.text;
  }
}

TEST(PositionLine, StablePlusZeroAcrossStopsTheLoadAfterItsBox) {
  TempFolder root;
  root.Write("o/o.txt",
             Lines({"button", "o", "0", "0", "0", "0", "<CurrentDirectory>\\d.txt", "nothing", "nothing"}));
  root.Write("o/d.txt", Lines({"nothing", "<CurrentDirectory>\\a.txt", "nothing", "nothing", "unused"}));
  root.Write("o/a.txt", Lines({"\\o\\p.bmp", "<CurrentDirectory>\\f.txt", "s", "100", "loop", "nothing", "f",
                               "statedone"}));
  // The frame's x line is "stable+0", read across; unlike the down case above, this stops the load
  // after the error box.
  root.Write("o/f.txt", Lines({"f", "nothing", "stable+0", "0", "0", "0", "1", "1", "-"}));
  ObjectWorld world(root.Path().string());
  auto object = world.Load("\\o\\o.txt");
  ASSERT_FALSE(world.platform.dialogs.Calls().empty());
  EXPECT_EQ(world.platform.dialogs.Calls().back().text, "Error: Cannot have the line 'stable+0'");
  EXPECT_TRUE(OrderlyStopRequested());
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->QueryAnimationState("s"), nullptr) << "nothing after the fault is read";
}

// Text that is neither a number nor "stable" is read as 0 and filed as a content problem under the
// given file and line.
TEST(PositionLine, GarbageIsReportedAndReadAsZero) {
  ClearContentProblems();
  const FramePosition result = ReadPositionLine("left/wide", true, "\\x\\frames.txt", 12);
  EXPECT_EQ(result.position, 0);
  EXPECT_EQ(result.frameSetSize, 0);
  ASSERT_FALSE(ContentProblems().empty());
  EXPECT_EQ(ContentProblems().front().line, 12);
  EXPECT_EQ(ContentProblems().front().file, "\\x\\frames.txt");
}

}  // namespace
}  // namespace pimbrook
