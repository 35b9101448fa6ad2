#pragma once
// The platform services a game run uses. Start-up installs real ones; tests
// and the headless player install headless ones.

namespace pimbrook {

class TimerService;
class Clock;
class Dialogs;
class Shell;
class Random;
class MediaGraphFactory;
class Device;
class TextureLoader;

struct PlatformServices {
  TimerService* timers = nullptr;
  Clock* clock = nullptr;
  Dialogs* dialogs = nullptr;
  Shell* shell = nullptr;
  Random* random = nullptr;
  MediaGraphFactory* media = nullptr;
  Device* device = nullptr;
  TextureLoader* textures = nullptr;
};

PlatformServices& Platform();

}  // namespace pimbrook
