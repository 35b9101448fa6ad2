/*
 * Implements the engine's dialogs and shell for the page. Messages and web addresses go to the
 * page through page_calls. Questions, text input and file choices return their negative answer at
 * once and log the request to std::cerr.
 */
#include "platform/web/web_dialogs.h"

#include <iostream>

#include "platform/web/page_calls.h"

namespace pimbrook::web {

void WebDialogs::ShowMessage(const std::string& text, const std::string& title) {
  // An empty title gets a fixed default.
  PageShowMessage(text.c_str(), title.empty() ? "Pimbrook" : title.c_str());
}

bool WebDialogs::AskYesNo(const std::string& text, const std::string& title) {
  // The game goes on as if the player had declined.
  std::cerr << "a question the page cannot ask, answered No: " << text << '\n';
  return false;
}

std::optional<std::string> WebDialogs::AskText(const std::string& prompt, const std::string&,
                                               const std::string&) {
  std::cerr << "an input the page cannot ask for, cancelled: " << prompt << '\n';
  return std::nullopt;
}

std::optional<std::string> WebDialogs::ChooseFile(const std::string& title, const std::vector<FileFilter>&) {
  std::cerr << "a file choice the page cannot offer, cancelled: " << title << '\n';
  return std::nullopt;
}

void WebShell::OpenUrl(const std::string& address) { PageOpenUrl(address.c_str()); }

}  // namespace pimbrook::web
