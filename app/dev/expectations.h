#pragma once
// The "# expect: TEXT" lines of a session as assertions (play --expect):
// in the order they are written, each needs a trace line that begins with
// its text, after the line that met the one before. The trace passes on to
// the printer unchanged, whatever kinds the printer keeps.

#include <istream>
#include <string>
#include <vector>

#include "diagnostics/trace.h"

namespace pimbrook::dev {

struct Expectation {
  int line = 0;  // in the session file
  std::string text;
};

std::vector<Expectation> ReadExpectations(std::istream& session);

class ExpectingTrace : public TraceSink {
 public:
  ExpectingTrace(TraceSink& next, std::vector<Expectation> expectations)
      : next_(next), expectations_(std::move(expectations)) {}
  void Line(std::string_view kind, const std::string& line) override;
  // The first expectation no trace line met; none when all were met.
  const Expectation* FirstUnmet() const;

 private:
  TraceSink& next_;
  std::vector<Expectation> expectations_;
  std::size_t met_ = 0;
};

}  // namespace pimbrook::dev
