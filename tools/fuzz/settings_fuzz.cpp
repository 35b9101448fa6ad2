// libFuzzer target: any bytes, taken as every settings file and the help
// flags, read without crashing; the options stay within their values.

#include <cstddef>
#include <cstdint>
#include <string>

#include "logic/help_flags.h"
#include "platform/headless/headless_platform.h"
#include "program/program_state.h"
#include "program/settings.h"
#include "tests/support/temp_folder.h"
#include "util/content_errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pimbrook;
  static const testing::TempFolder folder;
  SetContentErrorEcho(false);
  HeadlessPlatform platform;
  // The program folder becomes the scratch folder, where the six files below all receive the same
  // fuzzed bytes.
  g_strAppPath = folder.Path().string();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  for (const char* file : {"Personalize.txt", "DifficultyLevel.txt", "GraphicsMode.txt", "GameMode.txt",
                           "GameRunning.txt", "HelpSys.txt"})
    folder.Write(file, bytes);
  // Options are reset on each input, so values left by the previous input cannot mask how this one
  // is read.
  ResetOptions();
  ReadOptionFiles();
  ReadGameMode(false);
  GameRunningMarkerIsOn();
  LoadHelpFlags();
  // Whatever the bytes, the difficulty must be one of three words and the colour depth 16 or 32;
  // anything else traps, so the fuzzer records a crash.
  if (g_strDifficulty != "normal" && g_strDifficulty != "Easy" && g_strDifficulty != "Hard") __builtin_trap();
  if (g_nColorDepth != 16 && g_nColorDepth != 32) __builtin_trap();
  ClearContentProblems();
  return 0;
}
