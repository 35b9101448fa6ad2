// pimbrook-dev: the developer's tool. Runs engine pieces without a display.

#include <iostream>
#include <string>

#include "platform/headless/console_dialogs.h"
#include "scripting/string_functions.h"

namespace {

int Usage() {
  std::cerr << "usage: pimbrook-dev sf-test\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string command = argv[1];
  if (command == "sf-test" && argc == 2) {
    pimbrook::ConsoleDialogs dialogs(std::cin, std::cout);
    pimbrook::SF_Test(dialogs);
    return 0;
  }
  return Usage();
}
