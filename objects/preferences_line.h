#pragma once
// Checks of a preferences line ("xpos_120 ypos_80 state_idle") as it is
// read: a position that is not a number would leave the object where it
// was without a word, so it is reported at the line that holds it.

#include <string>

namespace pimbrook {

class ContentReader;

// Reports, at the reader's last line, each "xpos" or "ypos" word of line
// whose value is not a number.
void ReportPreferenceNumbers(const std::string& line, const ContentReader& reader);

}  // namespace pimbrook
