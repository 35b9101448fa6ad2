/*
 * Carries out the dialogs on a pair of streams. Output is flushed before each read so the prompt
 * shows first, and an end of input counts as No or cancel. CR line breaks in message texts become
 * LF, and a CR LF pair becomes a single LF.
 */
#include "platform/headless/console_dialogs.h"

#include <istream>
#include <ostream>

#include "util/text.h"

namespace pimbrook {

namespace {
// Message texts separate their lines with CR; a terminal wants LF.
std::string ForTerminal(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out += '\n';
      // Skips the LF of a CR LF pair, so "a\r\nb" prints as "a\nb".
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}
}  // namespace

void ConsoleDialogs::ShowMessage(const std::string& text, const std::string& title) {
  if (!title.empty()) out_ << "== " << title << " ==\n";
  out_ << ForTerminal(text) << '\n';
  out_.flush();
}

bool ConsoleDialogs::AskYesNo(const std::string& text, const std::string& title) {
  out_ << ForTerminal(text) << " [yes/no] ";
  out_.flush();
  std::string line;
  if (!std::getline(in_, line)) return false;
  // Any answer whose first non-blank character is y or Y means yes. Everything else, including an
  // empty line, means no.
  return StartsWithNoCase(TrimBlanks(line), "y");
}

std::optional<std::string> ConsoleDialogs::AskText(const std::string& prompt, const std::string& title,
                                                   const std::string& initial) {
  out_ << title << ": " << prompt << "> ";
  out_.flush();
  std::string line;
  if (!std::getline(in_, line)) return std::nullopt;
  // Drops the CR that a CR LF terminal leaves on the line.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

std::optional<std::string> ConsoleDialogs::ChooseFile(const std::string& title,
                                                      const std::vector<FileFilter>& filters) {
  std::optional<std::string> answer = AskText("path of the file", title, "");
  // An empty path counts as cancelling the dialog.
  if (answer && answer->empty()) return std::nullopt;
  return answer;
}

}  // namespace pimbrook
