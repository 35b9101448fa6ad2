#pragma once
// Small helpers for the script tests: a target that records what it is
// told, a one-line picture of a parsed tree, and content-error capture.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "scripting/command.h"
#include "scripting/script_target.h"
#include "util/content_errors.h"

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

// Collects the content problems reported while it lives, quietly.
class ContentErrorCapture {
 public:
  ContentErrorCapture() {
    ClearContentProblems();
    SetContentErrorEcho(false);
  }
  ~ContentErrorCapture() {
    ClearContentProblems();
    SetContentErrorEcho(true);
  }
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (const ContentProblem& problem : ContentProblems()) lines.push_back(FormatContentProblem(problem));
    return lines;
  }
};

}  // namespace pimbrook::testing
