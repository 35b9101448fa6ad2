#pragma once
// Opens web addresses in the desktop's default browser.

#include "platform/shell_service.h"

namespace pimbrook {

class QtShell : public Shell {
 public:
  void OpenUrl(const std::string& address) override;
};

}  // namespace pimbrook
