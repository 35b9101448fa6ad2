#include "program/scratch_folder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace pimbrook {

bool ScratchFolder::Make(std::string& error) {
  std::error_code code;
  const std::filesystem::path base = std::filesystem::temp_directory_path(code);
  if (code) {
    error = "no temporary folder: " + code.message();
    return false;
  }
  // mkdtemp makes a new folder only the user may enter: nobody can have
  // put files or links there first.
  const std::string pattern = (base / "pimbrook-XXXXXX").string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (!::mkdtemp(name.data())) {
    error = "cannot make a folder in " + base.string() + ": " + std::strerror(errno);
    return false;
  }
  path_ = name.data();
  return true;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

}  // namespace pimbrook
