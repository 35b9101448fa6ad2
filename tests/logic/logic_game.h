#pragma once
// A small game for the logic-layer tests: a content tree with an intro
// screen, the tools and cursors screens, halls and rooms, an elevator, a
// sub-game, a tutorial and three reminder screens, and the global doctor,
// cursors and a tool. Every screen reports the pointer actions it gets as
// "heard_<screen>_<what>" messages, which reach the layer and are logged.

#include <memory>
#include <string>
#include <vector>

#include "logic/game_logic_layer.h"
#include "tests/support/object_world.h"
#include "tests/support/temp_folder.h"

namespace pimbrook::testing {

// A layer that logs every message it receives, its own included.
class RecordingLayer : public GameLogicLayer {
 public:
  void HandleMessage(const std::string& message, const std::shared_ptr<GameObject>& sender, bool verifyMode,
                     bool isValid) override {
    log.push_back(message);
    GameLogicLayer::HandleMessage(message, sender, verifyMode, isValid);
  }
  // The logged messages that begin with prefix, in order.
  std::vector<std::string> Logged(const std::string& prefix) const;
  std::vector<std::string> log;
};

// The listed screens, in list order.
extern const std::vector<std::string> kScreens;

// Writes the game's content under root.
void WriteGameContent(const TempFolder& root);

class LogicGame {
 public:
  // Writes the content unless told not to (a second run of the same game).
  explicit LogicGame(const TempFolder& root, bool writeContent = true);
  ~LogicGame();

  // Start-up as the game does it: program state, globals with the layer as
  // parent, Initialize, TurnOn.
  void Start();
  // Shutdown as the game does it: TurnOff, Release, globals, lists.
  void Stop();
  bool Running() const { return layer != nullptr; }

  void Send(const std::string& message) { layer->HandleMessage(message, nullptr, false, false); }
  std::shared_ptr<GameObject> Screen(const std::string& name) const;
  std::shared_ptr<GameObject> Child(const std::shared_ptr<GameObject>& parent, const std::string& name) const;
  std::shared_ptr<GameObject> Global(const std::string& name) const;
  // The names of the cached screens, in cache order.
  std::vector<std::string> CacheNames() const;

  const TempFolder& root;
  // When set, Start plays sounds through it instead of the headless player.
  MediaGraphFactory* media = nullptr;
  std::unique_ptr<ObjectWorld> world;
  std::shared_ptr<RecordingLayer> layer;
  int shutdownRequests = 0;
  std::vector<bool> pointerShown;
};

}  // namespace pimbrook::testing
