#pragma once
// Ctrl+C in the terminal (SIGINT) or SIGTERM ends the game in order, as
// closing its window does, instead of killing the program mid-way: the
// author's loop is often stopped from the terminal, and the scratch folder
// of `pimbrook --game` is then removed as on any other end.

#include <functional>

namespace pimbrook {

// onSignal runs on the window's thread for the first signal; a second
// one ends the program at once. Call once.
void HandleTerminationSignals(std::function<void()> onSignal);

}  // namespace pimbrook
