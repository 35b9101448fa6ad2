#pragma once
// pimbrook-dev show FOLDER SCREEN OUT.png [OBJECT=STATE ...] [--pointer X,Y]:
// the screen as a new game builds it (no saved game, default options), with
// the tray when the screen shows it, each named object put in the given
// state, and the X-ray of screen_xray.h drawn over it, written as a PNG. The
// pointer is left out, or moved to X,Y as the mouse would move it (objects
// under it show their mouse-over state). The folder is never written.

#include <string>
#include <vector>

namespace pimbrook::dev {

// Exit status: 0 written, 1 the game could not start or the picture could
// not be written, 2 a wrong command line, screen, object or state.
int RunShow(const std::vector<std::string>& arguments);

}  // namespace pimbrook::dev
