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

// Installs every service `given` names and leaves the others as they are.
void InstallServices(const PlatformServices& given);

// Keeps the services installed when it is made and puts them back when it
// goes, so a run or a test can install its own for its lifetime.
class ScopedPlatform {
 public:
  ScopedPlatform() : saved_(Platform()) {}
  // Installs `given` for its lifetime.
  explicit ScopedPlatform(const PlatformServices& given) : saved_(Platform()) { InstallServices(given); }
  ~ScopedPlatform() { Platform() = saved_; }
  ScopedPlatform(const ScopedPlatform&) = delete;
  ScopedPlatform& operator=(const ScopedPlatform&) = delete;

 private:
  PlatformServices saved_;
};

}  // namespace pimbrook
