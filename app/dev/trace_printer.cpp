/*
 * Writes trace lines to an ostream, keeping only the chosen kinds. Select checks a comma list
 * against kKinds and fills kinds_; an empty set, left by "all" or an empty list, lets Line print
 * every kind. Each printed line is flushed immediately.
 */
#include "trace_printer.h"

#include "program/file_helpers.h"

namespace pimbrook::dev {

namespace {
const char* const kKinds[] = {"screen", "message", "state",  "sound", "effect",
                              "box",    "url",     "object", "scan"};
}  // namespace

std::string TraceKindList() {
  std::string list;
  for (const char* kind : kKinds) list += (list.empty() ? "" : ",") + std::string(kind);
  return list;
}

bool TracePrinter::Select(const std::string& kinds, std::string& error) {
  // std::less<> lets Line look up a string_view in kinds_ without building a std::string.
  const std::set<std::string, std::less<>> known(std::begin(kKinds), std::end(kKinds));
  kinds_.clear();
  if (kinds == "all") return true;
  for (const std::string& kind : SplitNonEmpty(kinds, ",")) {
    if (!known.count(kind)) {
      error = "unknown trace kind \"" + kind + "\" (the kinds: all," + TraceKindList() + ")";
      return false;
    }
    kinds_.insert(kind);
  }
  return true;
}

void TracePrinter::Line(std::string_view kind, const std::string& line) {
  // An empty kinds_ means no filter, so every kind passes.
  if (!kinds_.empty() && !kinds_.count(kind)) return;
  out_ << line << '\n';
  out_.flush();
}

}  // namespace pimbrook::dev
