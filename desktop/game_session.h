#pragma once
// A game run in its window: the drawing device shows each frame in the
// game window, sound plays through GStreamer, timers run on Qt, and the
// window's input goes to the game.

#include <memory>
#include <string>

#include "desktop/game_window.h"
#include "platform/software_device.h"

namespace pimbrook {

class GstMediaGraphFactory;
class QtImageTextureLoader;

class GameSession {
 public:
  GameSession();
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // Shows the window full screen and starts the game from programFolder.
  // When the game ends (or cannot start) the application's event loop is
  // told to quit, with 0 or 1.
  bool Start(const std::string& programFolder);

  Zorvale_Game_Screen& Window() { return window_; }

 private:
  Zorvale_Game_Screen window_;
  SoftwareDevice device_;
  std::unique_ptr<QtImageTextureLoader> textures_;
  std::unique_ptr<GstMediaGraphFactory> media_;
};

}  // namespace pimbrook
