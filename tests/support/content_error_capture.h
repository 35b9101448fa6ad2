#pragma once
// Tests that expect content problems collect them quietly instead of
// letting them reach standard error.

#include <string>
#include <vector>

#include "util/content_errors.h"

namespace pimbrook::testing {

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
