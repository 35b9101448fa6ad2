/*
 * Writes a file by streaming into a hidden temporary beside the target, flushing and fsyncing it,
 * renaming it over the target and then syncing the folder. AtomicFileWriter holds the target, the
 * temporary path, the stream and the last error. Open comes before Stream and Commit. Abandon
 * deletes the temporary, and it runs from the destructor and on every failure. After a successful
 * rename, the writer sweeps temporaries left by processes that are gone and notes the change for
 * the file-change observer. WriteFileAtomically wraps one Open, one write callback and one Commit.
 */
#include "util/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "util/file_changes.h"
#include "util/paths.h"

namespace pimbrook {

namespace fs = std::filesystem;

namespace {
// Sequence number used in temporary names, so two writers of one target in this process get
// different temporaries; being atomic, concurrent Opens each take a distinct value.
std::atomic<unsigned> g_temporaryCounter{0};

bool SyncFile(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

// True only for a plain decimal of at most nine digits (which keeps stol in range) naming a
// positive pid other than ours, where kill(pid, 0) fails with ESRCH; any other failure, such as
// EPERM, keeps the file.
bool ProcessIsGone(const std::string& pidText) {
  if (pidText.empty() || pidText.size() > 9 || pidText.find_first_not_of("0123456789") != std::string::npos)
    return false;
  const pid_t pid = static_cast<pid_t>(std::stol(pidText));
  if (pid <= 0 || pid == ::getpid()) return false;
  return ::kill(pid, 0) != 0 && errno == ESRCH;
}

// A writer killed between creating its temporary file and the rename leaves
// ".NAME.tmp-PID-N" behind. Once that process is gone nothing will finish it.
void RemoveStaleTemporaries(const fs::path& target) {
  const std::string prefix = "." + target.filename().string() + ".tmp-";
  std::error_code error;
  fs::directory_iterator folder(target.parent_path().empty() ? fs::path(".") : target.parent_path(), error);
  if (error) return;
  for (const fs::directory_entry& entry : folder) {
    const std::string name = entry.path().filename().string();
    // Only names starting with ".NAME.tmp-" are considered; ".save.txt.tmp-4321-7" gives rest
    // "4321-7" and pid text "4321".
    if (name.rfind(prefix, 0) != 0) continue;
    const std::string rest = name.substr(prefix.size());
    if (ProcessIsGone(rest.substr(0, rest.find('-')))) fs::remove(entry.path(), error);
  }
}

// The reason of a failed call in plain words; a folder where the file
// should be is said as such.
std::string ReasonOf(int error, const fs::path& target) {
  std::error_code ignored;
  if (fs::is_directory(target, ignored)) return "a folder has the name " + target.filename().string();
  return std::strerror(error);
}

void SyncFolder(const fs::path& folder) {
  // An empty parent means the current folder; syncing the folder makes the rename itself durable,
  // and a failure here is ignored because the rename has already succeeded.
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}
}  // namespace

bool AtomicFileWriter::Open(const fs::path& target) {
  Abandon();
  target_ = ResolvePathForWriting(target.string());
  error_.clear();
  reason_.clear();
  const std::string name = "." + target_.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                           std::to_string(g_temporaryCounter++);
  temporary_ = target_.parent_path() / name;
  stream_.open(temporary_, std::ios::binary | std::ios::trunc);
  if (!stream_.is_open()) {
    reason_ = std::strerror(errno);
    error_ = "cannot create " + temporary_.string() + ": " + reason_;
    temporary_.clear();
    return false;
  }
  return true;
}

bool AtomicFileWriter::Commit() {
  if (!stream_.is_open()) {
    if (error_.empty()) error_ = reason_ = "nothing to write";
    return false;
  }
  // errno is cleared so an error code seen after the flush comes from this write, not from an
  // earlier call.
  errno = 0;
  stream_.flush();
  const bool written = stream_.good();
  int lastError = errno;
  stream_.close();
  if (!written || stream_.fail()) {
    if (lastError == 0) lastError = errno;
    reason_ = lastError ? std::strerror(lastError) : "the file could not be written in full";
    error_ = "cannot write " + target_.string() + ": " + reason_;
    Abandon();
    return false;
  }
  if (!SyncFile(temporary_)) {
    reason_ = std::strerror(errno);
    error_ = "cannot sync " + temporary_.string() + ": " + reason_;
    Abandon();
    return false;
  }
  std::error_code error;
  fs::rename(temporary_, target_, error);
  if (error) {
    reason_ = ReasonOf(error.value(), target_);
    error_ = "cannot replace " + target_.string() + ": " + reason_;
    Abandon();
    return false;
  }
  temporary_.clear();
  SyncFolder(target_.parent_path());
  RemoveStaleTemporaries(target_);
  NoteFileChanged(target_);
  return true;
}

void AtomicFileWriter::Abandon() {
  if (stream_.is_open()) stream_.close();
  if (!temporary_.empty()) {
    std::error_code ignored;
    fs::remove(temporary_, ignored);
    temporary_.clear();
  }
}

bool WriteFileAtomically(const fs::path& target, const std::function<bool(std::ostream&)>& write,
                         std::string* error, WriteProblem* problem) {
  AtomicFileWriter writer;
  bool ok = writer.Open(target);
  if (ok && !write(writer.Stream())) {
    writer.Abandon();
    if (error) *error = "writing " + target.string() + " was abandoned";
    if (problem) *problem = {target, "its writing was abandoned"};
    return false;
  }
  if (ok) ok = writer.Commit();
  if (!ok && error) *error = writer.Error();
  if (!ok && problem) *problem = writer.Problem();
  return ok;
}

}  // namespace pimbrook
