// libFuzzer target: any bytes, taken as one content file of a small game
// (PIMBROOK_FUZZ_FILE, a path in tests/fixtures/hostile), load the whole
// game without crashing, hanging or leaking. One executable per file; see
// tools/fuzz/run.sh.

#include <cstddef>
#include <cstdint>
#include <string>

#include "tests/support/hostile_game.h"
#include "util/content_errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pimbrook;
  static const testing::HostileGame game = [] {
    SetContentErrorEcho(false);
    return testing::HostileGame();
  }();
  game.Write(PIMBROOK_FUZZ_FILE, std::string(reinterpret_cast<const char*>(data), size));
  game.LoadAll();
  ClearContentProblems();
  return 0;
}
