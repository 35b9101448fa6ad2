/*
 * Reads the expectation lines of a session and checks them against the trace in order.
 * ExpectingTrace compares each trace line only with the next unmet expectation, meets at most one
 * per line, and forwards every line to the next sink.
 */
#include "expectations.h"

#include "util/text.h"

namespace pimbrook::dev {

namespace {
constexpr std::string_view kExpect = "# expect: ";
}  // namespace

std::vector<Expectation> ReadExpectations(std::istream& session) {
  std::vector<Expectation> expectations;
  int number = 0;
  for (std::string line; std::getline(session, line);) {
    ++number;
    // The byte order mark is stripped only from the first line, and a trailing CR from every line,
    // so files with Windows line ends still match.
    if (number == 1) line = std::string(WithoutByteOrderMark(line));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.compare(0, kExpect.size(), kExpect) == 0)
      expectations.push_back(Expectation{number, line.substr(kExpect.size())});
  }
  return expectations;
}

void ExpectingTrace::Line(std::string_view kind, const std::string& line) {
  // Example: with "A" then "B" expected, a "B" line that comes before any "A" line meets nothing.
  if (met_ < expectations_.size() &&
      line.compare(0, expectations_[met_].text.size(), expectations_[met_].text) == 0)
    ++met_;
  next_.Line(kind, line);
}

const Expectation* ExpectingTrace::FirstUnmet() const {
  return met_ < expectations_.size() ? &expectations_[met_] : nullptr;
}

}  // namespace pimbrook::dev
