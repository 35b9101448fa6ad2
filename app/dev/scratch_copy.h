#pragma once
// A scratch copy of a game folder, removed when it goes: the game may write
// its saved game and help flags there while the author's folder stays as it
// was (play --fresh, show).

#include <filesystem>
#include <string>

#include "program/scratch_folder.h"

namespace pimbrook::dev {

class ScratchCopy {
 public:
  bool Make(const std::filesystem::path& folder, std::string& error) {
    if (!scratch_.Make(error)) return false;
    path_ = scratch_.Path() / "game";
    std::error_code code;
    std::filesystem::copy(folder, path_, std::filesystem::copy_options::recursive, code);
    if (code) error = "cannot copy " + folder.string() + " to " + path_.string() + ": " + code.message();
    return !code;
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  ScratchFolder scratch_;
  std::filesystem::path path_;
};

}  // namespace pimbrook::dev
