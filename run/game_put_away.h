#pragma once
// A game put away without ending, as a browser page is when it is hidden or
// its tab closed: the game stands still and silent, its progress is saved
// as an orderly end saves it, and the crash marker says "Off", so a page
// closed now does not offer safe mode next time. Brought back, the marker
// is "On" again and the game goes on where it stood.

namespace pimbrook {

// Does nothing without a running game, or when already put away.
void PutGameAway();
void BringGameBack();
bool GamePutAway();

}  // namespace pimbrook
