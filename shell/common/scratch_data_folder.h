#pragma once
// A private folder for the files a game writes (settings, saved game, help
// flags, crash marker), removed with everything in it when it goes. An
// author's game folder played with `pimbrook --game` stays as the author
// wrote it, and every run starts afresh.

#include <filesystem>
#include <string>

namespace pimbrook {

class ScratchDataFolder {
 public:
  ScratchDataFolder() = default;
  ~ScratchDataFolder();
  ScratchDataFolder(const ScratchDataFolder&) = delete;
  ScratchDataFolder& operator=(const ScratchDataFolder&) = delete;

  // Makes a new folder of its own under the temporary folder; false with
  // error when it cannot.
  bool Make(std::string& error);
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace pimbrook
