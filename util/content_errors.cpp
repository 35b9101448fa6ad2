#include "util/content_errors.h"

#include <iostream>
#include <mutex>
#include <set>
#include <tuple>

namespace pimbrook {

namespace {
struct Registry {
  std::mutex mutex;
  std::vector<ContentProblem> problems;
  std::set<std::tuple<std::string, int, std::string>> seen;
  bool echo = true;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}
}  // namespace

std::string FormatContentProblem(const ContentProblem& problem) {
  std::string text = problem.file;
  if (problem.line > 0) text += ":" + std::to_string(problem.line);
  return text + ": " + problem.message;
}

void ReportContentError(std::string_view file, int line, std::string_view message) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  auto key = std::make_tuple(std::string(file), line, std::string(message));
  if (!registry.seen.insert(key).second) return;
  ContentProblem problem{std::string(file), line, std::string(message)};
  if (registry.echo) std::cerr << FormatContentProblem(problem) << '\n';
  registry.problems.push_back(std::move(problem));
}

const std::vector<ContentProblem>& ContentProblems() { return TheRegistry().problems; }

void ClearContentProblems() {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  registry.problems.clear();
  registry.seen.clear();
}

void SetContentErrorEcho(bool echo) { TheRegistry().echo = echo; }

}  // namespace pimbrook
