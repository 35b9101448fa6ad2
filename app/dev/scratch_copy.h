#pragma once
// A scratch copy of a game folder, removed when it goes: the game may write
// its saved game and help flags there while the author's folder stays as it
// was (play --fresh, show).

#include <unistd.h>

#include <filesystem>
#include <string>

namespace pimbrook::dev {

class ScratchCopy {
 public:
  ScratchCopy() = default;
  ScratchCopy(const ScratchCopy&) = delete;
  ScratchCopy& operator=(const ScratchCopy&) = delete;

  bool Make(const std::filesystem::path& folder, std::string& error) {
    std::error_code code;
    path_ = std::filesystem::temp_directory_path(code) / ("pimbrook-fresh-" + std::to_string(::getpid()));
    if (!code) std::filesystem::remove_all(path_, code);
    if (!code) std::filesystem::copy(folder, path_, std::filesystem::copy_options::recursive, code);
    if (code) error = "cannot copy " + folder.string() + " to " + path_.string() + ": " + code.message();
    return !code;
  }
  ~ScratchCopy() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace pimbrook::dev
