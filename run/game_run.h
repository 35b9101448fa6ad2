#pragma once
// A game run from start to end: start-up in its fixed order, and the
// orderly shutdown. The game window and the headless player both use it;
// the platform services (device, timers, media, dialogs) must be installed
// first.

#include <cstdint>
#include <functional>
#include <string>

namespace pimbrook {

// Brings a game up from the content in programFolder. False when start-up
// could not complete: the reason has been shown in a box, everything is
// taken down again and the crash marker is back at "Off".
bool StartGame(const std::string& programFolder, std::int32_t surface = 0);

// The orderly end: the logic layer off (saving the game and the help flags)
// and released, the global objects released for good, the lists and the
// event log dropped, the graphics released, then crash marker "Off". Then
// the program-end handler runs. Safe to call more than once.
void ShutdownGame();

// Whether a game run is up (between StartGame and ShutdownGame).
bool GameRunning();

// What ending the program means for the caller (the window quits its event
// loop; the headless player stops reading commands).
void SetProgramEndHandler(std::function<void()> handler);

}  // namespace pimbrook
