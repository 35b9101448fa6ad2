#pragma once
// The headless player's dialogs and shell: every box and address goes to
// the sink the player gives (its trace); questions take the answer the
// script gave last (Yes when none).

#include <functional>
#include <string>
#include <utility>

#include "platform/dialogs.h"
#include "platform/shell_service.h"

namespace pimbrook {

using TextSink = std::function<void(const std::string&)>;

class PlayerDialogs : public Dialogs {
 public:
  explicit PlayerDialogs(TextSink boxes) : boxes_(std::move(boxes)) {}

  void ShowMessage(const std::string& text, const std::string& title) override;
  bool AskYesNo(const std::string& text, const std::string& title) override;
  std::optional<std::string> AskText(const std::string& prompt, const std::string& title,
                                     const std::string& initial) override;
  std::optional<std::string> ChooseFile(const std::string& title,
                                        const std::vector<FileFilter>& filters) override;

  // The answer the next question gets.
  void SetNextAnswer(bool yes) { nextAnswer_ = yes; }

 private:
  TextSink boxes_;
  bool nextAnswer_ = true;
};

class PlayerShell : public Shell {
 public:
  explicit PlayerShell(TextSink addresses) : addresses_(std::move(addresses)) {}

  void OpenUrl(const std::string& address) override { addresses_(address); }

 private:
  TextSink addresses_;
};

}  // namespace pimbrook
