#pragma once
// The sample game of content/ loaded the way a game run loads it, without
// the game logic layer: the global lists, the global objects, then screens
// on demand under a parent that records what reaches the top.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/object_world.h"
#include "tests/support/recording_parent.h"

namespace pimbrook {
class GameObject;
}

namespace pimbrook::testing {

class SampleGame {
 public:
  SampleGame();
  ~SampleGame();

  // Lines of a content file (program-relative path).
  static std::vector<std::string> Lines(std::string_view contentPath);
  // Header paths of every listed screen, in list order.
  static std::vector<std::string> ScreenHeaders();

  // Builds the screen listed under name and turns it on.
  std::shared_ptr<GameObject> Screen(std::string_view name);
  // Messages that reached the top since the last call.
  std::vector<std::string> TakeMessages();

  ObjectWorld world;
  std::shared_ptr<RecordingParent> top = std::make_shared<RecordingParent>();
  std::vector<std::string> globalObjectHeaders;

 private:
  void LoadGlobalLists();
  std::vector<std::shared_ptr<GameObject>> screens_;
};

std::shared_ptr<GameObject> ChildNamed(const GameObject& parent, std::string_view name);

}  // namespace pimbrook::testing
