/*
 * Copies the hostile fixture folder into a temporary root and records each file's good bytes under
 * its "/"-separated relative path, so Restore can undo one damaged file. LoadAll loads the global
 * lists and the room screen inside an ObjectWorld, drives the screen through clicks, animation
 * ticks and a state change, and then releases it. ExpectReportsBounded checks the content problems
 * gathered along the way.
 */
#include "tests/support/hostile_game.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "objects/game_object.h"
#include "objects/global_objects.h"
#include "render/global_resources.h"
#include "tests/support/object_world.h"
#include "tests/support/recording_parent.h"
#include "util/content_errors.h"

namespace pimbrook::testing {

HostileGame::HostileGame() {
  std::filesystem::copy(std::string(PIMBROOK_FIXTURES) + "/hostile", root.Path(),
                        std::filesystem::copy_options::recursive);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root.Path())) {
    if (!entry.is_regular_file()) continue;
    // generic_string gives "/" separators, so the keys have the form Files() promises on any
    // platform.
    const std::string relative = std::filesystem::relative(entry.path(), root.Path()).generic_string();
    files_[relative] = root.Read(relative);
  }
}

bool HostileGame::LoadAll() const {
  ObjectWorld world(root.Path().string());
  auto top = std::make_shared<RecordingParent>();
  LoadGlobalSounds();
  LoadGlobalScripts();
  LoadGlobalPictures();
  LoadGlobalObjects(top, 0);
  auto screen = world.Load("\\screens\\room\\room.txt");
  // Only a screen that could not be built gives false; the global lists loaded above are still
  // released when world is destroyed.
  if (!screen) return false;
  screen->SetParent(top);
  screen->TurnOn();
  screen->UpdateGameObject(20, 20, "mouseclick");
  screen->UpdateGameObject(70, 10, "headhandmouseclick");
  for (int tick = 0; tick < 3; ++tick) screen->UpdateAnimationState();
  screen->ProcessState("dark");
  screen->TurnOff();
  screen->Release(false);
  return true;
}

void ExpectReportsBounded() {
  for (const ContentProblem& problem : ContentProblems()) {
    EXPECT_FALSE(problem.file.empty()) << problem.message;
    // The file name and message together must stay within 1000 characters; the failure output
    // shows at most 100 characters of the file name.
    EXPECT_LE(problem.file.size() + problem.message.size(), 1000u) << problem.file.substr(0, 100);
  }
}

}  // namespace pimbrook::testing
