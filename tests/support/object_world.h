#pragma once
// A game run's program-wide state for object tests: headless platform,
// program folder, the five lists, the game active. Torn down in shutdown's
// order so the address sanitizer sees every object freed.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device.h"
#include "platform/headless/headless_platform.h"

namespace pimbrook {
class GameObject;
}

namespace pimbrook::testing {

// Every picture is a blank texture of 100 x 80 pixels; tests only need one
// to exist for an object to be hit.
class BlankTextures : public TextureLoader {
 public:
  std::shared_ptr<Texture> Load(const std::string& path, std::uint32_t colorKey) override;
  std::vector<std::string> loaded;
};

class ObjectWorld {
 public:
  explicit ObjectWorld(const std::string& programFolder);
  ~ObjectWorld();

  // Builds an object from a header file given as a program-relative path.
  std::shared_ptr<GameObject> Load(std::string_view headerPath);
  // Builds an object and registers it as a global object.
  std::shared_ptr<GameObject> LoadGlobal(std::string_view headerPath);

  HeadlessPlatform platform;
  BlankTextures textures;
};

// Lines joined with CR LF, the way content files are written.
std::string Lines(const std::vector<std::string>& lines);

}  // namespace pimbrook::testing
