/*
 * Loads the sample game the way a game run does. Construction points the test world at the content
 * folder and runs the game's own global loaders. Screens are built one at a time from their header
 * files under the recording parent top, and each is kept so the destructor can turn it off and
 * release it. Every message that reaches top piles up until TakeMessages hands the list over and
 * empties it.
 */
#include "tests/content/sample_game.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "objects/game_object.h"
#include "objects/global_objects.h"
#include "objects/object_factory.h"
#include "program/file_helpers.h"
#include "program/program_state.h"
#include "program/text_stream.h"
#include "render/global_resources.h"
#include "render/picture_reference.h"
#include "scripting/script_loader.h"
#include "sound/sound_state.h"
#include "util/paths.h"
#include "util/text.h"

namespace pimbrook::testing {

SampleGame::SampleGame() : world(PIMBROOK_CONTENT_DIR) { LoadGlobalLists(); }

SampleGame::~SampleGame() {
  // Every screen Screen built is turned off, then released with false, in the order the screens
  // were created.
  for (const auto& screen : screens_) {
    screen->TurnOff();
    screen->Release(false);
  }
}

std::vector<std::string> SampleGame::Lines(std::string_view contentPath) {
  // Paths are relative to the content folder; a file that cannot be opened gives empty text.
  std::ifstream in(ResolvePath(std::string(PIMBROOK_CONTENT_DIR) + std::string(contentPath)),
                   std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return SplitTextLines(text.str());
}

std::vector<std::string> SampleGame::ScreenHeaders() { return Lines("\\Info\\screens.txt"); }

// The four global lists, read by the game's own loaders.
void SampleGame::LoadGlobalLists() {
  // ASSERT returns from this method only, so a failed loader stops the later lists but the
  // constructor still finishes; global objects load last.
  ASSERT_TRUE(LoadGlobalSounds());
  ASSERT_TRUE(LoadGlobalScripts());
  ASSERT_TRUE(LoadGlobalPictures());
  // Global objects hang under the top, as under the game logic layer.
  globalObjectHeaders = Lines("\\Info\\globalgameobjects.txt");
  ASSERT_TRUE(LoadGlobalObjects(top, 0));
}

std::shared_ptr<GameObject> SampleGame::Screen(std::string_view name) {
  for (const std::string& header : ScreenHeaders()) {
    const auto lines = Lines(header);
    // The name on a header's second line is compared ignoring case; headers shorter than two lines
    // are skipped.
    if (lines.size() < 2 || !EqualsNoCase(lines[1], name)) continue;
    // Each call builds a new object, even for a name built before, so tests can get a second,
    // separate copy of a screen.
    auto screen = CreateGameObject(g_strAppPath + header, 0, top);
    if (!screen) return nullptr;
    screen->TurnOn();
    screens_.push_back(screen);
    return screen;
  }
  ADD_FAILURE() << "no screen is named " << name;
  return nullptr;
}

std::vector<std::string> SampleGame::TakeMessages() {
  std::vector<std::string> messages;
  // The swap hands back everything recorded and leaves top's list empty for the next step.
  messages.swap(top->messages);
  return messages;
}

std::shared_ptr<GameObject> ChildNamed(const GameObject& parent, std::string_view name) {
  const auto* child = parent.Children().Find(name);
  // Find gives a pointer to the stored child or null; null becomes an empty shared_ptr.
  return child ? *child : nullptr;
}

}  // namespace pimbrook::testing
