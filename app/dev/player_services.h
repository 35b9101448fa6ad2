#pragma once
// The headless player's dialogs and shell: every box and address goes to
// the trace; questions take the answer the script gave last (Yes when none).

#include <string>

#include "platform/dialogs.h"
#include "platform/shell_service.h"

namespace pimbrook::dev {

class PlayerDialogs : public Dialogs {
 public:
  void ShowMessage(const std::string& text, const std::string& title) override;
  bool AskYesNo(const std::string& text, const std::string& title) override;
  std::optional<std::string> AskText(const std::string& prompt, const std::string& title,
                                     const std::string& initial) override;
  std::optional<std::string> ChooseFile(const std::string& title,
                                        const std::vector<FileFilter>& filters) override;

  // The answer the next question gets.
  void SetNextAnswer(bool yes) { nextAnswer_ = yes; }

 private:
  bool nextAnswer_ = true;
};

class PlayerShell : public Shell {
 public:
  void OpenUrl(const std::string& address) override;
};

}  // namespace pimbrook::dev
