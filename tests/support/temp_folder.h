#pragma once
// A fresh folder for one test, removed afterwards.

#include <filesystem>
#include <string>
#include <string_view>

namespace pimbrook::testing {

// The bytes of a file, empty when missing.
std::string ReadFileBytes(const std::filesystem::path& file);

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // Writes a file (folders made as needed) with exactly these bytes.
  std::filesystem::path Write(std::string_view relative, std::string_view content) const;
  // The bytes of a file, empty when missing.
  std::string Read(std::string_view relative) const;
  bool Exists(std::string_view relative) const;

 private:
  std::filesystem::path path_;
};

}  // namespace pimbrook::testing
