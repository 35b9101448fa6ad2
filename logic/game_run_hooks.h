#pragma once
// What the logic layer asks of the game run above it: ending the game, and
// hiding or showing the system mouse pointer during play. The game window
// installs the real handlers; tests install recording ones. Without a
// handler a request does nothing.

#include <functional>

namespace pimbrook {

// "exitgame": the game's orderly shutdown.
void SetShutdownGameHandler(std::function<void()> handler);
void RequestShutdownGame();

// The system pointer: hidden while the game draws its own cursor.
void SetSystemPointerHandler(std::function<void(bool visible)> handler);
void ShowSystemPointer(bool visible);

}  // namespace pimbrook
