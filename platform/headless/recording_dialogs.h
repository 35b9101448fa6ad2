#pragma once
// Dialogs that answer from a script and record every call.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs.h"

namespace pimbrook {

class RecordingDialogs : public Dialogs {
 public:
  enum class Kind { Message, Question, Input, OpenFile };
  struct Call {
    Kind kind;
    std::string text;
    std::string title;
  };

  void ShowMessage(const std::string& text, const std::string& title) override;
  bool AskYesNo(const std::string& text, const std::string& title) override;
  std::optional<std::string> AskText(const std::string& prompt, const std::string& title,
                                     const std::string& initial) override;
  std::optional<std::string> ChooseFile(const std::string& title,
                                        const std::vector<FileFilter>& filters) override;

  // Answers for the next calls of each kind; unanswered questions get Yes,
  // unanswered input boxes and file dialogs are cancelled.
  void QueueYesNo(bool yes) { yesNo_.push_back(yes); }
  void QueueText(std::optional<std::string> text) { texts_.push_back(std::move(text)); }
  void QueueFile(std::optional<std::string> path) { files_.push_back(std::move(path)); }

  const std::vector<Call>& Calls() const { return calls_; }
  const std::vector<FileFilter>& LastFilters() const { return lastFilters_; }
  void ClearCalls() { calls_.clear(); }

 private:
  std::vector<Call> calls_;
  std::deque<bool> yesNo_;
  std::deque<std::optional<std::string>> texts_;
  std::deque<std::optional<std::string>> files_;
  std::vector<FileFilter> lastFilters_;
};

}  // namespace pimbrook
