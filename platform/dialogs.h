#pragma once
// Message boxes, questions, input boxes and the open-file dialog.

#include <optional>
#include <string>
#include <vector>

namespace pimbrook {

struct FileFilter {
  std::string description;  // "JPEG Files"
  std::string patterns;     // "*.jpg;*.jpeg"
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // An OK box. An empty title means the program's own name.
  virtual void ShowMessage(const std::string& text, const std::string& title) = 0;
  // A Yes/No question; true for Yes.
  virtual bool AskYesNo(const std::string& text, const std::string& title) = 0;
  // An input box; none when cancelled.
  virtual std::optional<std::string> AskText(const std::string& prompt, const std::string& title,
                                             const std::string& initial) = 0;
  // The open-file dialog; the chosen file's full path, none when cancelled.
  virtual std::optional<std::string> ChooseFile(const std::string& title,
                                                const std::vector<FileFilter>& filters) = 0;
};

}  // namespace pimbrook
