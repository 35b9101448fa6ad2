#pragma once
// A private folder of this run under the temporary folder, removed with
// everything in it when it goes: the files a game writes while an author's
// folder stays as the author wrote it, and every run starts afresh.

#include <filesystem>
#include <string>

namespace pimbrook {

class ScratchFolder {
 public:
  ScratchFolder() = default;
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // Makes a new folder only this user may enter; false with error when it
  // cannot.
  bool Make(std::string& error);
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace pimbrook
