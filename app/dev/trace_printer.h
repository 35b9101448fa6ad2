#pragma once
// Prints the trace of a headless game run, one event a line, keeping only
// the kinds asked for.

#include <ostream>
#include <set>
#include <string>

#include "diagnostics/trace.h"

namespace pimbrook::dev {

// The kinds a trace line can have, comma-separated, for the usage text.
std::string TraceKindList();

class TracePrinter : public TraceSink {
 public:
  explicit TracePrinter(std::ostream& out) : out_(out) {}
  // kinds: comma-separated ("screen,state"); empty or "all" means every
  // kind. False for an unknown kind.
  bool Select(const std::string& kinds, std::string& error);
  void Line(std::string_view kind, const std::string& line) override;

 private:
  std::ostream& out_;
  std::set<std::string, std::less<>> kinds_;
};

}  // namespace pimbrook::dev
