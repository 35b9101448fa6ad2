#pragma once
// pimbrook-dev new FOLDER: writes the starter game (an intro, a room with a
// kitten cured by a bandage on its paw, the tray, cursors, the exit dialog,
// its pictures and sounds) into FOLDER, which must not exist or be empty,
// so nothing an author made is ever overwritten. docs/CONTENT.md builds
// the same game step by step.

#include <string>
#include <vector>

namespace pimbrook::dev {

// Exit status: 0 written, 1 a file could not be written, 2 a wrong command
// line or a folder that is not empty.
int RunNew(const std::vector<std::string>& arguments);

}  // namespace pimbrook::dev
