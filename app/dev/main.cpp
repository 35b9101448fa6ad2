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

// The usage lines of every subcommand, with play's own lines first. main prints them to standard
// output when help is asked for, and to standard error after a wrong command line.
void PrintUsage(std::ostream& out) {
  out << pimbrook::dev::PlayUsage()
      << "       pimbrook-dev check FOLDER [--strict]\n"
         "       pimbrook-dev new FOLDER\n"
         "       pimbrook-dev show FOLDER SCREEN OUT.png [OBJECT=STATE ...] [--pointer X,Y]\n"
         "       pimbrook-dev web FOLDER OUT\n"
         "       pimbrook-dev web FOLDER --serve [--port N]\n"
         "       pimbrook-dev sf-test\n";
}

// Exit status 2 marks a wrong command line, as it does in the subcommands' own usage errors.
int Usage() {
  PrintUsage(std::cerr);
  return 2;
}

// "pimbrook-dev help", or -h / --help after any command: the usage is the
// answer, not an error (nor a folder named --help).
bool AsksForHelp(int argc, char** argv) {
  if (argc >= 2 && std::string(argv[1]) == "help") return true;
  // The scan starts at argv[1], so "pimbrook-dev play --help" and "pimbrook-dev check FOLDER -h"
  // both ask for help.
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "-h" || arg == "--help") return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  // Giving no command at all is a wrong command line, not a request for help.
  if (argc < 2) return Usage();
  // Help is looked for before dispatch, so it wins over any command, known or not.
  if (AsksForHelp(argc, argv)) {
    PrintUsage(std::cout);
    return 0;
  }
  const std::string command = argv[1];
  // Everything after the command name goes to the subcommand, which parses its own options.
  const std::vector<std::string> rest(argv + 2, argv + argc);
  if (command == "play") return pimbrook::dev::RunPlay(rest);
  if (command == "check") return pimbrook::dev::RunCheck(rest);
  if (command == "new") return pimbrook::dev::RunNew(rest);
  if (command == "show") return pimbrook::dev::RunShow(rest);
  if (command == "web") return pimbrook::dev::RunWeb(rest);
  // sf-test takes no arguments. Given any, it falls through to the usage error below.
  if (command == "sf-test" && rest.empty()) {
    pimbrook::ConsoleDialogs dialogs(std::cin, std::cout);
    pimbrook::SF_Test(dialogs);
    return 0;
  }
  return Usage();
}
