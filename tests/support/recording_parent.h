#pragma once
// Stands above a screen in tests and records what reaches the top.

#include <memory>
#include <string>
#include <vector>

#include "objects/message_target.h"

namespace pimbrook::testing {

class RecordingParent : public MessageTarget {
 public:
  void HandleMessage(const std::string& message, const std::shared_ptr<GameObject>& sender, bool,
                     bool) override {
    messages.push_back(message);
  }
  std::vector<std::string> messages;
};

}  // namespace pimbrook::testing
