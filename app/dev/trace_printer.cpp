#include "trace_printer.h"

#include "shell/common/file_helpers.h"

namespace pimbrook::dev {

bool TracePrinter::Select(const std::string& kinds, std::string& error) {
  static const std::set<std::string, std::less<>> known = {"screen", "message", "state", "sound",
                                                           "effect", "box",     "url",   "object"};
  kinds_.clear();
  for (const std::string& kind : SplitNonEmpty(kinds, ",")) {
    if (!known.count(kind)) {
      error = "unknown trace kind \"" + kind + "\"";
      return false;
    }
    kinds_.insert(kind);
  }
  return true;
}

void TracePrinter::Line(std::string_view kind, const std::string& line) {
  if (!kinds_.empty() && !kinds_.count(kind)) return;
  out_ << line << '\n';
  out_.flush();
}

}  // namespace pimbrook::dev
