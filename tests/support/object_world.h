#pragma once
// A game run's program-wide state for object tests: headless platform,
// program folder, the five lists, the game active. Torn down in shutdown's
// order so the address sanitizer sees every object freed.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/headless_platform.h"

namespace pimbrook {
class GameObject;
}

namespace pimbrook::testing {

class ObjectWorld {
 public:
  explicit ObjectWorld(const std::string& programFolder);
  ~ObjectWorld();

  // Builds an object from a header file given as a program-relative path.
  std::shared_ptr<GameObject> Load(std::string_view headerPath);
  // Builds an object and registers it as a global object.
  std::shared_ptr<GameObject> LoadGlobal(std::string_view headerPath);

  HeadlessPlatform platform;
};

// Lines joined with CR LF, the way content files are written.
std::string Lines(const std::vector<std::string>& lines);

}  // namespace pimbrook::testing
