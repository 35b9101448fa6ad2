#pragma once
// What the content checker finds beyond the loaders: names that scripts,
// messages and states use and that nothing defines. Each finding is at the
// file and line that uses the name. Findings whose name depends on the run
// (a token such as <currentstate>) are warnings.

#include <string>
#include <vector>

#include "content_index.h"

namespace pimbrook {
class Command;
}

namespace pimbrook::dev {

struct Finding {
  std::string file;
  int line = 0;
  std::string message;
  bool warning = false;
};

struct ListedScreen {
  const GameObject* screen = nullptr;
  int line = 0;  // in the screen list
};

std::vector<Finding> CheckReferences(const ContentIndex& index, const std::vector<ListedScreen>& screens);

}  // namespace pimbrook::dev
