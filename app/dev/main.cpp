// pimbrook-dev: the developer's tool. Runs engine pieces without a display.

#include <iostream>
#include <string>
#include <vector>

#include "check.h"
#include "new_game.h"
#include "platform/headless/console_dialogs.h"
#include "play.h"
#include "scripting/string_functions.h"
#include "show.h"
#include "web_command.h"

namespace {

int Usage() {
  std::cerr << pimbrook::dev::PlayUsage()
            << "       pimbrook-dev check FOLDER [--strict]\n"
               "       pimbrook-dev new FOLDER\n"
               "       pimbrook-dev show FOLDER SCREEN OUT.png [OBJECT=STATE ...] [--pointer X,Y]\n"
               "       pimbrook-dev web FOLDER OUT\n"
               "       pimbrook-dev web FOLDER --serve [--port N]\n"
               "       pimbrook-dev sf-test\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string command = argv[1];
  const std::vector<std::string> rest(argv + 2, argv + argc);
  if (command == "play") return pimbrook::dev::RunPlay(rest);
  if (command == "check") return pimbrook::dev::RunCheck(rest);
  if (command == "new") return pimbrook::dev::RunNew(rest);
  if (command == "show") return pimbrook::dev::RunShow(rest);
  if (command == "web") return pimbrook::dev::RunWeb(rest);
  if (command == "sf-test" && rest.empty()) {
    pimbrook::ConsoleDialogs dialogs(std::cin, std::cout);
    pimbrook::SF_Test(dialogs);
    return 0;
  }
  return Usage();
}
