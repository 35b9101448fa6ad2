// libFuzzer target: any bytes, taken as the saved game, read without
// crashing; a file that reads writes back and reads again.

#include <cstddef>
#include <cstdint>
#include <string>

#include "logic/saved_game.h"
#include "tests/support/object_world.h"
#include "tests/support/temp_folder.h"
#include "util/content_errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pimbrook;
  static const testing::TempFolder folder;
  SetContentErrorEcho(false);
  testing::ObjectWorld world(folder.Path().string());
  folder.Write("userdata.txt", std::string(reinterpret_cast<const char*>(data), size));
  MementoList mementos;
  if (ReadSavedGame("\\userdata.txt", mementos) == SavedGameRead::Loaded) {
    if (!WriteSavedGame("\\userdata.txt", mementos)) __builtin_trap();
    MementoList again;
    if (ReadSavedGame("\\userdata.txt", again) != SavedGameRead::Loaded) __builtin_trap();
    if (again.Count() != mementos.Count()) __builtin_trap();
  }
  ClearContentProblems();
  return 0;
}
