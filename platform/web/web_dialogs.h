#pragma once
// Boxes in the page: the engine's boxes only inform, so each is a modal of
// the page's own that the game runs on behind. Nothing in the game asks a
// question or a file of the page.

#include "platform/dialogs.h"
#include "platform/shell_service.h"

namespace pimbrook::web {

class WebDialogs : public Dialogs {
 public:
  void ShowMessage(const std::string& text, const std::string& title) override;
  // Answered "No" at once, and said on the console.
  bool AskYesNo(const std::string& text, const std::string& title) override;
  std::optional<std::string> AskText(const std::string& prompt, const std::string& title,
                                     const std::string& initial) override;
  std::optional<std::string> ChooseFile(const std::string& title,
                                        const std::vector<FileFilter>& filters) override;
};

// Web addresses open in a new tab.
class WebShell : public Shell {
 public:
  void OpenUrl(const std::string& address) override;
};

}  // namespace pimbrook::web
