/*
 * Headless player dialogs: each box's text goes to the player's sink and its title is dropped. A
 * yes/no question returns the scripted answer, while text and file prompts always come back
 * cancelled.
 */
#include "platform/headless/player_services.h"

namespace pimbrook {

void PlayerDialogs::ShowMessage(const std::string& text, const std::string&) { boxes_(text); }

bool PlayerDialogs::AskYesNo(const std::string& text, const std::string&) {
  boxes_(text);
  // The scripted answer is used once and then reset to Yes, so SetNextAnswer only affects the
  // question that follows it.
  const bool answer = nextAnswer_;
  nextAnswer_ = true;
  return answer;
}

std::optional<std::string> PlayerDialogs::AskText(const std::string& prompt, const std::string&,
                                                  const std::string&) {
  boxes_(prompt);
  return std::nullopt;
}

std::optional<std::string> PlayerDialogs::ChooseFile(const std::string& title,
                                                     const std::vector<FileFilter>&) {
  boxes_(title);
  return std::nullopt;
}

}  // namespace pimbrook
