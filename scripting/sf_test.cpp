// The developer's check routine for the string functions.

#include <string>

#include "platform/dialogs.h"
#include "scripting/string_functions.h"
#include "util/numbers.h"

namespace pimbrook {

// Asks for four values in turn, then runs each SF_ function once on them and shows every result in
// one message box. A cancelled input box reads as an empty string, and a number that ReadInt32
// cannot read becomes 0.
void SF_Test(Dialogs& dialogs) {
  const auto ask = [&](const char* prompt, const char* title) {
    return dialogs.AskText(prompt, title, "").value_or("");
  };
  const std::string haystack = ask("Enter the Haystack string", "SF_Test Input 1 of 4");
  const std::string needle = ask("Enter the Needle string", "SF_Test Input 2 of 4");
  const std::string newNeedle = ask("Enter the NewNeedle string", "SF_Test Input 3 of 4");
  // Only SF_getWord uses the number, and 0 or less makes it return an empty word.
  const std::int32_t number = ReadInt32(ask("Enter a numeric parameter", "SF_Test Input 4 of 4")).value_or(0);

  std::string report;
  const auto line = [&](const std::string& text) {
    // Lines are joined with carriage returns, so the first line gets none in front of it.
    if (!report.empty()) report += '\r';
    report += text;
  };
  const auto result = [&](const char* label, const std::string& value) {
    // The label carries the opening bracket and the closing one is added here, so empty results
    // and results with spaces at their edges stay visible.
    line(std::string(label) + value + "]");
  };

  line("Parameters:");
  line("Haystack: [" + haystack + "]");
  line("Needle: [" + needle + "]");
  line("NewNeedle: [" + newNeedle + "]");
  line("Number: [" + std::to_string(number) + "]");
  // The next call to line() adds its own '\r' after this one, which leaves one blank line between
  // the parameters and the results.
  report += '\r';  // the empty line
  line("Results:");
  result("1. SF_count: [", std::to_string(SF_count(haystack, needle)));
  result("2. SF_countWords: [", std::to_string(SF_countWords(haystack)));
  result("3. SF_getWord: [", SF_getWord(haystack, number));
  result("4. SF_InstrRev: [", std::to_string(SF_InstrRev(haystack, needle)));
  result("5. SF_isNothing: [", BoolWord(SF_isNothing(haystack)));
  result("6. SF_remove: [", SF_remove(haystack, needle));
  result("7. SF_removeRev: [", SF_removeRev(haystack, needle));
  result("8. SF_removeAllOnce: [", SF_removeAllOnce(haystack, needle));
  result("9. SF_removeAll: [", SF_removeAll(haystack, needle));
  result("10. SF_replace: [", SF_replace(haystack, needle, newNeedle));
  result("11. SF_replaceRev: [", SF_replaceRev(haystack, needle, newNeedle));
  result("12. SF_replaceAllOnce: [", SF_replaceAllOnce(haystack, needle, newNeedle));
  result("13. SF_replaceAll: [", SF_replaceAll(haystack, needle, newNeedle));
  result("14. SF_splitLeft: [", SF_splitLeft(haystack, needle));
  result("15. SF_splitRight: [", SF_splitRight(haystack, needle));
  result("16. SF_unSpace: [", SF_unSpace(haystack));
  dialogs.ShowMessage(report, "Results");
}

}  // namespace pimbrook
