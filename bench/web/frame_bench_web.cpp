// The busiest sample frames in the browser: the steps of the native
// BM_SampleScreenFrameWithEffects (a screen, the thermometer cursor, five
// flower fireworks and sparkles running), each frame drawn many times.
// Prints "frame SCREEN MICROSECONDS" lines and "done" to the console.

#include <emscripten/emscripten.h>

#include <cstdio>
#include <memory>
#include <string>

#include "logic/game_logic_layer.h"
#include "platform/headless/headless_platform.h"
#include "platform/picture_files.h"
#include "platform/software_device.h"
#include "program/program_state.h"
#include "run/game_run.h"

int main() {
  using namespace pimbrook;
  HeadlessPlatform platform;
  SoftwareDevice device;
  std::unique_ptr<TextureLoader> textures = NewPictureLoader();
  Platform().device = &device;
  Platform().textures = textures.get();
  if (!StartGame("/game")) {
    std::printf("the sample game did not start\n");
    return 1;
  }
  for (const char* screen : {"floor1hall1", "bunnyroom", "germgamescreen"}) {
    const auto layer = g_objLogicLayer;
    layer->HandleMessage(std::string("cs_") + screen, nullptr, false, false);
    layer->HandleMessage("cursor_thermometer", nullptr, false, false);
    layer->HandleMessage("toscreen_currentscreen_specialeffect_flowerfireworks5", nullptr, false, false);
    layer->HandleMessage("toscreen_currentscreen_specialeffect_sparkles", nullptr, false, false);
    for (int i = 0; i < 20; ++i) layer->draw();
    const int rounds = 300;
    const double start = emscripten_get_now();
    for (int i = 0; i < rounds; ++i) layer->draw();
    const double microseconds = (emscripten_get_now() - start) * 1000.0 / rounds;
    std::printf("frame %s %.1f\n", screen, microseconds);
  }
  ShutdownGame();
  std::printf("done\n");
  return 0;
}
