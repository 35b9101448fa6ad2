#pragma once
// Every service of a game in the page, installed while this lives: the
// virtual timers and clock the page advances by real elapsed time each
// animation frame, Web Audio sound, the software device whose frames the
// page shows in its canvas, compiled-in picture decoding, the page's boxes
// and new tabs.

#include <memory>

#include "platform/deterministic/seeded_random.h"
#include "platform/deterministic/virtual_clock.h"
#include "platform/deterministic/virtual_timer_service.h"
#include "platform/services.h"
#include "platform/software_device.h"
#include "platform/web/web_dialogs.h"
#include "platform/web/web_media_graph.h"

namespace pimbrook::web {

class WebPlatform {
 public:
  explicit WebPlatform(std::uint32_t seed);

  VirtualClock clock;
  VirtualTimerService timers{clock};
  SeededRandom random;
  WebMediaGraphFactory media{clock};
  WebDialogs dialogs;
  WebShell shell;
  SoftwareDevice device;
  std::unique_ptr<TextureLoader> textures;

 private:
  ScopedPlatform restore_{{.timers = &timers,
                           .clock = &clock,
                           .dialogs = &dialogs,
                           .shell = &shell,
                           .random = &random,
                           .media = &media,
                           .device = &device,
                           .textures = textures.get()}};
};

}  // namespace pimbrook::web
