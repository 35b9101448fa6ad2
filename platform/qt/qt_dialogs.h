#pragma once
// Message boxes, questions, input boxes and the open-file dialog as Qt
// dialogs.

#include "platform/dialogs.h"

namespace pimbrook {

class QtDialogs : public Dialogs {
 public:
  void ShowMessage(const std::string& text, const std::string& title) override;
  bool AskYesNo(const std::string& text, const std::string& title) override;
  std::optional<std::string> AskText(const std::string& prompt, const std::string& title,
                                     const std::string& initial) override;
  std::optional<std::string> ChooseFile(const std::string& title,
                                        const std::vector<FileFilter>& filters) override;
};

}  // namespace pimbrook
