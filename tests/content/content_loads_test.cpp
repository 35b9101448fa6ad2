/*
 * Loads the sample game through SampleGame and checks that its content holds together. Every
 * global object and every listed screen must build, and each object's states must name sounds,
 * animations and scripts the object really has. Loading must raise no content problem or dialog
 * box, and every picture loaded must exist on disk. Other tests check that the screen list names
 * the screens the game asks for, that the content checker program exits with 0 and prints nothing,
 * and that the content folder stays under 30 MiB.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "objects/game_object.h"
#include "program/program_state.h"
#include "sound/sound_state.h"
#include "tests/content/sample_game.h"
#include "tests/support/run_program.h"
#include "util/content_errors.h"
#include "util/paths.h"
#include "util/text.h"

namespace pimbrook {
namespace {

using testing::SampleGame;

// Compared ignoring case: the reserved words mean "no binding", so a state naming one must not be
// looked up.
bool IsWord(const std::string& value, std::initializer_list<const char*> words) {
  for (const char* word : words)
    if (EqualsNoCase(value, word)) return true;
  return false;
}

// What the loader does not check: every state binds a sound, an animation
// and a script that the object has, and every sound has its file.
void ExpectBindingsResolve(const GameObject& object, std::set<const GameObject*>& seen) {
  // The set is shared across every global object and screen of one test, so an object reached
  // twice is checked only once.
  if (!seen.insert(&object).second) return;
  SCOPED_TRACE(object.ObjectName);
  EXPECT_FALSE(object.CurrentState().empty()) << "an object starts in one of its states";
  for (std::size_t i = 0; i < object.ObjStates().Count(); ++i) {
    const ObjState& state = *object.ObjStates().At(i);
    SCOPED_TRACE(state.Name);
    if (!IsWord(state.SoundState, {"nothing", "unchanged"})) {
      auto sound = object.QuerySoundState(state.SoundState);
      // ASSERT returns from this call only, so a missing sound skips this object's remaining
      // states and its children but not the other objects.
      ASSERT_NE(sound, nullptr) << "no sound " << state.SoundState;
      EXPECT_TRUE(sound->FileFound()) << sound->Sound;
    }
    // Animations also accept "terminate" besides the two words sounds accept.
    if (!IsWord(state.AnimationState, {"nothing", "unchanged", "terminate"})) {
      EXPECT_NE(object.QueryAnimationState(state.AnimationState), nullptr)
          << "no animation " << state.AnimationState;
    }
    if (!IsWord(state.ScriptState, {"nothing"})) {
      EXPECT_TRUE(object.ScriptStates().Contains(state.ScriptState)) << "no script " << state.ScriptState;
    }
  }
  for (const auto& child : object.Children().Snapshot()) ExpectBindingsResolve(*child, seen);
}

TEST(SampleGameContent, EveryScreenAndGlobalObjectLoadsCleanly) {
  SampleGame game;
  std::set<std::string> names;
  std::set<const GameObject*> seen;
  for (const std::string& header : game.globalObjectHeaders) {
    // The second line of a header file holds the object's name; at() throws on a header with fewer
    // than two lines.
    auto object = FindGlobalObject(SampleGame::Lines(header).at(1));
    ASSERT_NE(object, nullptr) << header;
    ExpectBindingsResolve(*object, seen);
  }
  for (const std::string& header : SampleGame::ScreenHeaders()) {
    const std::string name = SampleGame::Lines(header).at(1);
    // insert reports false for a name already seen, so two screens sharing a name fail here.
    EXPECT_TRUE(names.insert(name).second) << "two screens are named " << name;
    auto screen = game.Screen(name);
    ASSERT_NE(screen, nullptr) << header;
    ExpectBindingsResolve(*screen, seen);
  }
  // Each problem the loaders recorded becomes its own failure, so all of them show, not just the
  // first.
  for (const auto& problem : ContentProblems()) ADD_FAILURE() << FormatContentProblem(problem);
  // The streamed text is built only when the check fails, so front() runs only when at least one
  // dialog call was recorded.
  EXPECT_TRUE(game.world.platform.dialogs.Calls().empty())
      << "a box was shown: " << game.world.platform.dialogs.Calls().front().text;
  for (const std::string& picture : game.world.textures.loaded)
    EXPECT_TRUE(std::filesystem::exists(ResolvePath(picture))) << picture;
}

TEST(SampleGameContent, ListsTheScreensTheGameAsksFor) {
  std::set<std::string> names;
  for (const std::string& header : SampleGame::ScreenHeaders()) names.insert(SampleGame::Lines(header).at(1));
  for (const char* name : {"introscreen", "tools", "cursors", "floor1hall1", "elevator", "reminderscreen1",
                           "reminderscreen2", "reminderscreen3"})
    EXPECT_TRUE(names.count(name)) << name;
  // The supply room's exact name is not fixed; any screen whose name contains both "empty" and
  // "room", ignoring case, counts.
  EXPECT_TRUE(std::any_of(names.begin(), names.end(), [](const std::string& n) {
    return ContainsNoCase(n, "empty") && ContainsNoCase(n, "room");
  })) << "a supply room";
}

// The content checker, as an author runs it, finds nothing to say.
TEST(SampleGameContent, TheContentCheckerFindsNothing) {
  const auto result = testing::RunProgram("pimbrook-dev", {"check", PIMBROOK_CONTENT_DIR});
  EXPECT_EQ(result.status, 0) << result.out << result.err;
  EXPECT_EQ(result.out, "");
}

TEST(SampleGameContent, StaysSmall) {
  std::uintmax_t bytes = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(PIMBROOK_CONTENT_DIR))
    if (entry.is_regular_file()) bytes += entry.file_size();
  // 30 * 1024 * 1024 = 31,457,280 bytes, summed over regular files only.
  EXPECT_LT(bytes, 30u * 1024 * 1024);
}

}  // namespace
}  // namespace pimbrook
