#pragma once
// A shell that records the addresses it was asked to open.

#include <string>
#include <vector>

#include "platform/shell_service.h"

namespace pimbrook {

class RecordingShell : public Shell {
 public:
  void OpenUrl(const std::string& address) override { opened_.push_back(address); }
  const std::vector<std::string>& Opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};

}  // namespace pimbrook
