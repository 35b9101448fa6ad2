/*
 * Gives each test its own folder under the system temp directory, removed with everything in it
 * when the object is destroyed. The name combines the process id and a process-wide counter, so
 * test processes running in parallel and several folders in one process get distinct paths. Write,
 * Read and Exists all take paths relative to that folder.
 */
#include "tests/support/temp_folder.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <system_error>

namespace pimbrook::testing {

namespace fs = std::filesystem;

namespace {
// Atomic so that folders created on several threads still get distinct numbers.
std::atomic<unsigned> g_counter{0};
}

TempFolder::TempFolder() {
  path_ = fs::temp_directory_path() /
          ("pimbrook-test-" + std::to_string(::getpid()) + "-" + std::to_string(g_counter++));
  // Clears anything left under the same name by an earlier process that had the same pid.
  fs::remove_all(path_);
  fs::create_directories(path_);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

fs::path TempFolder::Write(std::string_view relative, std::string_view content) const {
  const fs::path file = path_ / fs::path(std::string(relative));
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << content;
  return file;
}

std::string ReadFileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string TempFolder::Read(std::string_view relative) const {
  return ReadFileBytes(path_ / fs::path(std::string(relative)));
}

bool TempFolder::Exists(std::string_view relative) const {
  std::error_code ignored;
  return fs::exists(path_ / fs::path(std::string(relative)), ignored);
}

}  // namespace pimbrook::testing
