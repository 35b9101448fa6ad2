#include "util/paths.h"

#include <system_error>
#include <vector>

#include "util/text.h"

namespace pimbrook {

namespace fs = std::filesystem;

std::string ToSlashes(std::string_view path) {
  std::string out(path);
  for (char& c : out)
    if (c == '\\') c = '/';
  return out;
}

namespace {

std::vector<std::string> SplitComponents(const std::string& path) {
  std::vector<std::string> parts;
  std::string current;
  for (char c : path) {
    if (c == '/') {
      if (!current.empty()) parts.push_back(std::move(current));
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) parts.push_back(std::move(current));
  return parts;
}

// The entry of folder named like name, ignoring case; empty when none.
std::string FindEntryNoCase(const fs::path& folder, const std::string& name) {
  std::error_code error;
  fs::directory_iterator it(folder, error);
  if (error) return {};
  std::string found;
  for (const auto& entry : it) {
    const std::string candidate = entry.path().filename().string();
    if (EqualsNoCase(candidate, name)) {
      // Several names may differ only in case; pick the first in byte order
      // so the choice does not depend on directory order.
      if (found.empty() || candidate < found) found = candidate;
    }
  }
  return found;
}

}  // namespace

fs::path ResolvePath(std::string_view path) {
  const std::string slashed = ToSlashes(path);
  fs::path resolved = (!slashed.empty() && slashed.front() == '/') ? fs::path("/") : fs::path();
  bool existing = true;  // once a component is missing, the rest cannot exist
  for (const std::string& part : SplitComponents(slashed)) {
    if (part == "." || part == "..") {
      resolved /= part;
      continue;
    }
    fs::path exact = resolved / part;
    std::error_code error;
    if (!existing || fs::exists(fs::symlink_status(exact, error))) {
      resolved = std::move(exact);
      continue;
    }
    const std::string match = FindEntryNoCase(resolved.empty() ? fs::path(".") : resolved, part);
    if (match.empty()) {
      existing = false;
      resolved = std::move(exact);
    } else {
      resolved /= match;
    }
  }
  return resolved;
}

fs::path ExecutableFolder() {
  std::error_code error;
  const fs::path exe = fs::read_symlink("/proc/self/exe", error);
  if (error) return fs::current_path();
  return exe.parent_path();
}

}  // namespace pimbrook
