#pragma once
// Small helpers for the script tests: a target that records what it is
// told and a one-line picture of a parsed tree.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "scripting/command.h"
#include "scripting/script_target.h"
#include "tests/support/content_error_capture.h"

namespace pimbrook::testing {

class RecordingTarget : public ScriptTarget {
 public:
  void Interpret(std::string_view statement, bool verifyMode, bool isValid) override {
    statements.emplace_back(statement);
    if (verifyMode || isValid) flagsSet = true;
    if (onInterpret) onInterpret(statement);
  }

  std::vector<std::string> statements;
  bool flagsSet = false;
  std::function<void(std::string_view)> onInterpret;
};

// kind(text)[children...]; text and children shown only when present.
inline std::string Dump(const Command& command) {
  std::string out = command.Kind();
  if (!command.Text().empty()) out += "(" + command.Text() + ")";
  if (!command.Children().empty()) {
    out += "[";
    for (std::size_t i = 0; i < command.Children().size(); ++i) {
      if (i) out += ", ";
      out += Dump(*command.Children()[i]);
    }
    out += "]";
  }
  return out;
}

}  // namespace pimbrook::testing
