/*
 * Headless versions of the dialog and shell services: each message, question, prompt, file title
 * and address is written to the trace, not shown. A question gets the answer stored by
 * SetNextAnswer. Text prompts and file choices always get none.
 */
#include "player_services.h"

#include "diagnostics/trace.h"

namespace pimbrook::dev {

void PlayerDialogs::ShowMessage(const std::string& text, const std::string&) { TraceBox(text); }

bool PlayerDialogs::AskYesNo(const std::string& text, const std::string&) {
  TraceBox(text);
  // The stored answer is used once and then reset to Yes, so an "answer no" affects only the next
  // question.
  const bool answer = nextAnswer_;
  nextAnswer_ = true;
  return answer;
}

std::optional<std::string> PlayerDialogs::AskText(const std::string& prompt, const std::string&,
                                                  const std::string&) {
  TraceBox(prompt);
  return std::nullopt;
}

std::optional<std::string> PlayerDialogs::ChooseFile(const std::string& title,
                                                     const std::vector<FileFilter>&) {
  TraceBox(title);
  return std::nullopt;
}

void PlayerShell::OpenUrl(const std::string& address) { TraceUrl(address); }

}  // namespace pimbrook::dev
