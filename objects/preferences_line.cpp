/*
 * Checks each blank-separated word whose first "_" part is "xpos" or "ypos", ignoring letter case.
 * The second part must read as a 16-bit number. For example, "xpos_12a", or "xpos" with no value,
 * is reported. Other words pass unchecked.
 */
#include "objects/preferences_line.h"

#include "program/content_reader.h"
#include "program/file_helpers.h"
#include "util/numbers.h"
#include "util/text.h"

namespace pimbrook {

void ReportPreferenceNumbers(const std::string& line, const ContentReader& reader) {
  for (const std::string& word : SplitNonEmpty(line, " ")) {
    const auto parts = SplitNonEmpty(word, "_");
    if (parts.empty()) continue;
    const bool x = EqualsNoCase(parts[0], "xpos");
    if (!x && !EqualsNoCase(parts[0], "ypos")) continue;
    const std::string value = parts.size() > 1 ? parts[1] : std::string();
    if (!ReadInt16(value))
      reader.Report("\"" + word + "\": the " + (x ? "x" : "y") + " position \"" + value +
                    "\" is not a number; the object keeps its " + (x ? "x" : "y") + " position");
  }
}

}  // namespace pimbrook
