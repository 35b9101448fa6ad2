#include "util/paths.h"

#include <optional>
#include <system_error>
#include <vector>

#include "util/text.h"

namespace pimbrook {

namespace fs = std::filesystem;

std::string ProgramRelativePath(std::string_view path, std::string_view programFolder) {
  return RemoveFirstNoCase(path, programFolder);
}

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

fs::path ResolveCase(std::string_view path) {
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

struct Overlay {
  fs::path programFolder;
  fs::path dataFolder;  // empty: no overlay
};

Overlay& CurrentOverlay() {
  static Overlay overlay;
  return overlay;
}

fs::path AbsoluteNormal(const fs::path& path) {
  std::error_code error;
  const fs::path absolute = path.is_absolute() ? path : fs::absolute(path, error);
  return (error ? path : absolute).lexically_normal();
}

// The part of path below folder, or nothing when it is not below it.
std::optional<fs::path> BelowFolder(const fs::path& path, const fs::path& folder) {
  auto inner = path.begin();
  for (auto outer = folder.begin(); outer != folder.end(); ++outer, ++inner) {
    if (outer->empty()) continue;  // the empty last part of "/a/b/"
    if (inner == path.end() || *inner != *outer) return std::nullopt;
  }
  fs::path rest;
  for (; inner != path.end(); ++inner) rest /= *inner;
  return rest;
}

// The path below the program folder of a path the overlay redirects.
std::optional<fs::path> RedirectedPart(std::string_view path) {
  const Overlay& overlay = CurrentOverlay();
  if (overlay.dataFolder.empty()) return std::nullopt;
  const fs::path normal = AbsoluteNormal(fs::path(ToSlashes(path)));
  // A data folder inside the program folder is written as it is.
  if (BelowFolder(normal, overlay.dataFolder)) return std::nullopt;
  std::optional<fs::path> rest = BelowFolder(normal, overlay.programFolder);
  if (rest && rest->empty()) return std::nullopt;  // the program folder itself
  return rest;
}

}  // namespace

fs::path ResolvePath(std::string_view path) {
  if (const std::optional<fs::path> rest = RedirectedPart(path)) {
    fs::path own = ResolveCase((CurrentOverlay().dataFolder / *rest).string());
    std::error_code error;
    if (fs::exists(fs::symlink_status(own, error))) return own;
  }
  return ResolveCase(path);
}

fs::path ResolvePathForWriting(std::string_view path) {
  const std::optional<fs::path> rest = RedirectedPart(path);
  if (!rest) return ResolveCase(path);
  fs::path own = ResolveCase((CurrentOverlay().dataFolder / *rest).string());
  std::error_code ignored;  // a folder that cannot be made fails the write itself
  fs::create_directories(own.parent_path(), ignored);
  return own;
}

void SetUserDataFolder(const fs::path& programFolder, const fs::path& dataFolder) {
  Overlay& overlay = CurrentOverlay();
  if (dataFolder.empty()) {
    overlay = Overlay{};
    return;
  }
  overlay.programFolder = AbsoluteNormal(programFolder);
  overlay.dataFolder = AbsoluteNormal(dataFolder);
}

const fs::path& UserDataFolder() { return CurrentOverlay().dataFolder; }

fs::path ExecutableFolder() {
  std::error_code error;
  const fs::path exe = fs::read_symlink("/proc/self/exe", error);
  if (error) return fs::current_path();
  return exe.parent_path();
}

}  // namespace pimbrook
