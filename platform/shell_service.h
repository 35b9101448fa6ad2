#pragma once
// Opening web addresses in the user's browser.

#include <string>

namespace pimbrook {

class Shell {
 public:
  virtual ~Shell() = default;
  virtual void OpenUrl(const std::string& address) = 0;
};

}  // namespace pimbrook
