#pragma once
// Dialogs on a terminal, for the developer tool: boxes print to standard
// output, questions and input boxes read a line from standard input.

#include <iosfwd>

#include "platform/dialogs.h"

namespace pimbrook {

class ConsoleDialogs : public Dialogs {
 public:
  ConsoleDialogs(std::istream& in, std::ostream& out) : in_(in), out_(out) {}
  void ShowMessage(const std::string& text, const std::string& title) override;
  bool AskYesNo(const std::string& text, const std::string& title) override;
  std::optional<std::string> AskText(const std::string& prompt, const std::string& title,
                                     const std::string& initial) override;
  std::optional<std::string> ChooseFile(const std::string& title,
                                        const std::vector<FileFilter>& filters) override;

 private:
  std::istream& in_;
  std::ostream& out_;
};

}  // namespace pimbrook
