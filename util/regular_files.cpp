#include "util/regular_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pimbrook {

namespace {

constexpr const char* kNotRegular = "it is not a regular file (a folder, a named pipe or a device)";

// O_NONBLOCK: a pipe with nobody at its other end fails or returns at once
// instead of waiting; for a regular file it changes nothing.
int OpenWithoutWaiting(const std::filesystem::path& path, int flags, std::string& why) {
  const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) {
    why = errno == ENXIO || errno == EISDIR ? kNotRegular : std::strerror(errno);
    return -1;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    why = kNotRegular;
    return -1;
  }
  return fd;
}

}  // namespace

bool IsPipeOrDevice(const std::filesystem::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode);
}

int OpenRegularFileForWriting(const std::filesystem::path& path, std::string& why) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    why = kNotRegular;
    return -1;
  }
  const int fd = OpenWithoutWaiting(path, O_WRONLY | O_CREAT, why);
  if (fd < 0) return -1;
  if (::ftruncate(fd, 0) != 0) {
    why = std::strerror(errno);
    ::close(fd);
    return -1;
  }
  return fd;
}

bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    done += static_cast<std::size_t>(written);
  }
  return true;
}

bool ReadRegularFile(const std::filesystem::path& path, std::string& content, std::string* why) {
  std::string problem;
  const int fd = OpenWithoutWaiting(path, O_RDONLY, problem);
  if (fd < 0) {
    if (why) *why = problem;
    return false;
  }
  content.clear();
  // Grown to the file's size at once: appending chunk by chunk doubles the
  // string and holds the old copy too, about twice the file at its peak.
  struct stat info {};
  if (::fstat(fd, &info) == 0 && info.st_size > 0) content.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      if (why) *why = std::strerror(errno);
      ::close(fd);
      return false;
    }
    if (got == 0) break;
    content.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return true;
}

}  // namespace pimbrook
