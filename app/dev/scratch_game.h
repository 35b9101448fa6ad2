#pragma once
// A new game of an author's folder started headless in a scratch copy
// (no saved game, default options), ended when it goes: show and the web
// site's icon look at its frames while the folder stays as written.

#include <filesystem>
#include <string>

#include "dev_platform.h"
#include "platform/headless/player_services.h"
#include "scratch_copy.h"

namespace pimbrook::dev {

class ScratchGame {
 public:
  ScratchGame();
  ~ScratchGame();
  ScratchGame(const ScratchGame&) = delete;
  ScratchGame& operator=(const ScratchGame&) = delete;

  // False with error when the copy cannot be made or the game not start.
  bool Start(const std::filesystem::path& folder, std::string& error);
  // The cursor objects hidden: frames of the screen alone.
  void HidePointer();
  DevPlatform& Services() { return platform_; }

 private:
  ScratchCopy scratch_;
  PlayerDialogs dialogs_;
  PlayerShell shell_;
  DevPlatform platform_;
};

}  // namespace pimbrook::dev
