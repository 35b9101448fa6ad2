#pragma once
// Files are never overwritten in place: the new content goes to a temporary
// file in the same folder, which is then renamed over the old one, so a
// crash leaves either the old file or the new one, never half of either.

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace pimbrook {

// Why a file could not be written: the file it was to become and the
// reason in plain words ("No space left on device").
struct WriteProblem {
  std::filesystem::path file;
  std::string reason;
};

class AtomicFileWriter {
 public:
  AtomicFileWriter() = default;
  explicit AtomicFileWriter(const std::filesystem::path& target) { Open(target); }
  ~AtomicFileWriter() { Abandon(); }
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  // Starts a temporary file beside the file that target is written to
  // (ResolvePathForWriting). False (with Error()) if it cannot.
  bool Open(const std::filesystem::path& target);
  bool IsOpen() const { return stream_.is_open(); }

  std::ofstream& Stream() { return stream_; }

  // Flushes, syncs and renames over the target, then notes the change.
  // False (old file untouched) when anything failed.
  bool Commit();

  // Drops the temporary file; the target stays as it was.
  void Abandon();

  const std::string& Error() const { return error_; }
  const std::filesystem::path& Target() const { return target_; }
  // The file and the plain reason of the last failure.
  WriteProblem Problem() const { return {target_, reason_}; }

 private:
  std::filesystem::path target_;
  std::filesystem::path temporary_;
  std::ofstream stream_;
  std::string error_;
  std::string reason_;
};

// Writes target through write(); the file is replaced only when write returns
// true and everything reached the disk.
bool WriteFileAtomically(const std::filesystem::path& target, const std::function<bool(std::ostream&)>& write,
                         std::string* error = nullptr, WriteProblem* problem = nullptr);

}  // namespace pimbrook
