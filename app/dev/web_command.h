#pragma once
// pimbrook-dev web FOLDER OUT | pimbrook-dev web FOLDER --serve [--port N]:
// the author's game as a static web site that plays in a browser,
// installable and offline, named after the game. The page files (engine,
// scripts, page, templates) are the ones installed beside pimbrook-dev in
// "web-page"; nothing is compiled. The game is checked first and a game
// with errors is refused. --serve writes the site to a scratch folder and
// serves it on http://localhost:PORT/ until Ctrl+C.
//
// The title and the icon come from "web.txt" in FOLDER when it is there
// (first line the title, second the icon picture, a path in the game
// folder); else the folder's name and the intro screen as first drawn.

#include <string>
#include <vector>

namespace pimbrook::dev {

// 0 written (or served until stopped), 1 refused or failed, 2 a wrong command line.
int RunWeb(const std::vector<std::string>& arguments);

}  // namespace pimbrook::dev
