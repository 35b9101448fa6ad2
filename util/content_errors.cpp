/*
 * Keeps one process-wide registry of content problems. ReportContentError cleans the text, drops
 * exact repeats through a seen set, and echoes and stores each first report; every live
 * ContentProblemCollector gets the problem once, repeats included. NoteFileNamedAt records where a
 * path was named, so that ReportMissingFile can blame that line instead. ShownContentPath strips
 * the game folder and normalises separators. ClearContentProblems forgets problems, repeats and
 * namings, but keeps the collectors, the folder and the echo setting.
 */
#include "util/content_errors.h"

#include <algorithm>
#include <cctype>
#include <iostream>
#include <map>
#include <mutex>
#include <set>
#include <tuple>

#include "util/text.h"

namespace pimbrook {

namespace {
struct Registry {
  std::mutex mutex;
  std::vector<ContentProblem> problems;
  std::set<std::tuple<std::string, int, std::string>> seen;
  bool echo = true;
  std::map<std::string, std::pair<std::string, int>> namedAt;  // path key -> naming file and line
  std::vector<ContentProblemCollector*> collectors;
  std::mutex folderMutex;  // its own: problems are formatted while the registry is locked
  std::string folder;      // stripped from the paths shown
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

// Messages quote content lines and files are named by them; a hostile file can hold a line of megabytes
// or control bytes, neither of which belongs in a report.
constexpr std::size_t kMaxMessageLength = 400;

// Cuts at 400 bytes, adding "..." only when something was cut, and turns bytes below 0x20 and DEL
// into '?'; a 1000-byte line yields 400 bytes plus "...".
std::string Printable(std::string_view message) {
  std::string text(message.substr(0, kMaxMessageLength));
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  if (message.size() > kMaxMessageLength) text += "...";
  return text;
}
}  // namespace

void SetContentFolder(std::string_view folder) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.folderMutex);
  registry.folder = std::string(folder);
}

std::string ShownContentPath(std::string_view path) {
  std::string shown(path);
  // Content paths begin with a backslash; a path outside the game folder stays whole.
  bool relative = !shown.empty() && shown.front() == '\\';
  {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.folderMutex);
    const std::string& folder = registry.folder;
    const bool inFolder =
        !folder.empty() && StartsWithNoCase(shown, folder) &&
        (shown.size() == folder.size() || shown[folder.size()] == '\\' || shown[folder.size()] == '/');
    if (inFolder) {
      shown.erase(0, folder.size());
      relative = true;
    }
  }
  std::string out;
  for (char c : shown) {
    if (c == '\\') c = '/';
    // Doubled separators (tokens leave them) and, in the game folder, leading ones.
    if (c == '/' && (out.empty() ? relative : out.back() == '/')) continue;
    out += c;
  }
  return out;
}

std::string FormatContentProblem(const ContentProblem& problem) {
  std::string text = ShownContentPath(problem.file);
  if (problem.line > 0) text += ":" + std::to_string(problem.line);
  return text + ": " + problem.message;
}

namespace {
// Keys ignore case, slash direction and leading separators: "/Screens/A.txt" and "\screens\a.txt"
// both become "screens\a.txt".
std::string PathKey(std::string_view path) {
  std::string key(path);
  for (char& c : key) c = c == '/' ? '\\' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  while (!key.empty() && key.front() == '\\') key.erase(0, 1);
  return key;
}
}  // namespace

void NoteFileNamedAt(std::string_view path, std::string_view file, int line) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  registry.namedAt[PathKey(path)] = {std::string(file), line};
}

void ReportMissingFile(std::string_view path) {
  std::pair<std::string, int> where{std::string(path), 0};
  {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    const auto named = registry.namedAt.find(PathKey(path));
    if (named != registry.namedAt.end()) where = named->second;
  }
  if (where.second == 0) {
    ReportContentError(path, 0, "file not found");
  } else {
    ReportContentError(where.first, where.second, "file \"" + ShownContentPath(path) + "\" not found");
  }
}

void ReportContentError(std::string_view file, int line, std::string_view message) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  std::string text = Printable(message);
  std::string where = Printable(file);
  auto key = std::make_tuple(where, line, text);
  // The key is the cleaned file, line and message, so messages that differ only past 400 bytes or
  // in control bytes count as one problem.
  const bool first = registry.seen.insert(key).second;
  ContentProblem problem{std::move(where), line, std::move(text)};
  bool echoed = false;
  for (ContentProblemCollector* collector : registry.collectors) {
    auto& collected = collector->problems_;
    // Each collector keeps a given problem once; a repeat still reaches collectors that lack it,
    // and it is echoed at most once, only when some collector wants repeats and echo is on.
    if (std::find(collected.begin(), collected.end(), problem) != collected.end()) continue;
    collected.push_back(problem);
    if (!first && collector->echoRepeats_ && registry.echo && !echoed) {
      std::cerr << FormatContentProblem(problem) << '\n';
      echoed = true;
    }
  }
  // Only a first report is echoed here and appended to the registry list.
  if (!first) return;
  if (registry.echo) std::cerr << FormatContentProblem(problem) << '\n';
  registry.problems.push_back(std::move(problem));
}

ContentProblemCollector::ContentProblemCollector(bool echoRepeats) : echoRepeats_(echoRepeats) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  registry.collectors.push_back(this);
}

ContentProblemCollector::~ContentProblemCollector() {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  auto& collectors = registry.collectors;
  collectors.erase(std::remove(collectors.begin(), collectors.end(), this), collectors.end());
}

const std::vector<ContentProblem>& ContentProblems() { return TheRegistry().problems; }

void ClearContentProblems() {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  registry.problems.clear();
  registry.seen.clear();
  registry.namedAt.clear();
}

void SetContentErrorEcho(bool echo) { TheRegistry().echo = echo; }

}  // namespace pimbrook
