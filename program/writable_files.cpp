/*
 * Picks where written game files go and records the choice through SetUserDataFolder. The program
 * folder is used when a probe file can really be created there; otherwise the user's data folder
 * is used, created if needed. Environment and HomeFolder feed UserDataFolderFor, and WriteProblem
 * is the probe both branches use, giving an empty string on success.
 */
#include "program/writable_files.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "util/paths.h"

namespace pimbrook {

namespace fs = std::filesystem;

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// HOME wins; the password database is asked only when HOME is unset or empty.
std::string HomeFolder() {
  std::string home = Environment("HOME");
  if (home.empty())
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) home = entry->pw_dir;
  return home;
}

// Tries to make and remove a file; the reason when it cannot.
std::string WriteProblem(const fs::path& folder) {
  // The process id in the name and O_EXCL keep two running copies from sharing a probe. An
  // existing file of that name makes the probe fail.
  const fs::path probe = folder / (".pimbrook-write-test-" + std::to_string(::getpid()));
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return std::strerror(errno);
  ::close(fd);
  ::unlink(probe.c_str());
  return {};
}

}  // namespace

bool FolderIsWritable(const fs::path& folder) { return WriteProblem(folder).empty(); }

fs::path UserDataFolderFor(const std::string& xdgDataHome, const std::string& home) {
  // XDG variables that hold a relative path are to be ignored.
  if (!xdgDataHome.empty() && xdgDataHome.front() == '/') return fs::path(xdgDataHome) / "pimbrook";
  if (home.empty()) return {};
  return fs::path(home) / ".local" / "share" / "pimbrook";
}

std::string ChooseWritableFolder(const fs::path& programFolder) {
  const std::string programProblem = WriteProblem(programFolder);
  if (programProblem.empty()) {
    SetUserDataFolder(programFolder, {});
    return {};
  }
  const fs::path dataFolder = UserDataFolderFor(Environment("XDG_DATA_HOME"), HomeFolder());
  std::string dataProblem = "no home folder is known";
  if (!dataFolder.empty()) {
    std::error_code error;
    fs::create_directories(dataFolder, error);
    dataProblem = error ? error.message() : WriteProblem(dataFolder);
  }
  if (dataProblem.empty()) {
    SetUserDataFolder(programFolder, dataFolder);
    return {};
  }
  // Both folders failed. The program folder stays the target, and the message names each folder
  // with its own reason.
  SetUserDataFolder(programFolder, {});
  return "Pimbrook cannot save the game: neither the program folder " + programFolder.string() + " (" +
         programProblem + ") nor the folder " +
         (dataFolder.empty() ? std::string("for your files") : dataFolder.string()) + " (" + dataProblem +
         ") can be written.";
}

}  // namespace pimbrook
