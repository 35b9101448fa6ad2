#pragma once
// Some content faults end the program after their box. Loaders ask for an
// orderly stop and abandon what they read; the running game decides how to
// stop (the headless player and tests just see the request).

#include <functional>

namespace pimbrook {

void RequestOrderlyStop();
bool OrderlyStopRequested();
void ClearOrderlyStop();
// Called once when a stop is first requested.
void SetOrderlyStopHandler(std::function<void()> handler);
// While suspended (the content checker), requests are ignored: the fault has
// been reported where it is, and loaders read on so later problems are found.
void SetOrderlyStopsSuspended(bool suspended);
bool OrderlyStopsSuspended();

}  // namespace pimbrook
