/*
 * Scripted dialogs: each call is first recorded with its kind, text and title, then answered from
 * the front of that kind's queue. An empty queue gives Yes for a question and a cancel for an
 * input box or file dialog.
 */
#include "platform/headless/recording_dialogs.h"

namespace pimbrook {

void RecordingDialogs::ShowMessage(const std::string& text, const std::string& title) {
  calls_.push_back({Kind::Message, text, title});
}

bool RecordingDialogs::AskYesNo(const std::string& text, const std::string& title) {
  calls_.push_back({Kind::Question, text, title});
  if (yesNo_.empty()) return true;
  const bool answer = yesNo_.front();
  yesNo_.pop_front();
  return answer;
}

std::optional<std::string> RecordingDialogs::AskText(const std::string& prompt, const std::string& title,
                                                     const std::string& initial) {
  // Only the prompt and title are recorded; the initial text is not kept.
  calls_.push_back({Kind::Input, prompt, title});
  if (texts_.empty()) return std::nullopt;
  // A queued nullopt is returned as a cancel and still uses up its queue entry.
  auto answer = std::move(texts_.front());
  texts_.pop_front();
  return answer;
}

std::optional<std::string> RecordingDialogs::ChooseFile(const std::string& title,
                                                        const std::vector<FileFilter>& filters) {
  // A file dialog records no text; its filters are kept separately and overwritten by each call.
  calls_.push_back({Kind::OpenFile, "", title});
  lastFilters_ = filters;
  if (files_.empty()) return std::nullopt;
  auto answer = std::move(files_.front());
  files_.pop_front();
  return answer;
}

}  // namespace pimbrook
