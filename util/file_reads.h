#pragma once
// Which files a piece of loading read, and how each looked when it was
// read, so a watcher can tell when one of them has changed since. Files
// that were asked for but missing count too: making one is a change.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace pimbrook {

// What a file looked like: enough to see that an editor wrote it again.
struct FileStamp {
  bool exists = false;
  std::filesystem::file_time_type modified{};
  std::uintmax_t size = 0;
  bool operator==(const FileStamp& other) const = default;
};

FileStamp StampOf(const std::filesystem::path& path);

// Real path -> its stamp when first read.
using FileStamps = std::map<std::filesystem::path, FileStamp>;

// Records every file read (NoteFileRead) while it lives. Recorders nest: a
// read counts for each one alive.
class FileReadRecorder {
 public:
  FileReadRecorder();
  ~FileReadRecorder();
  FileReadRecorder(const FileReadRecorder&) = delete;
  FileReadRecorder& operator=(const FileReadRecorder&) = delete;

  const FileStamps& Files() const { return files_; }

 private:
  friend void NoteFileRead(std::string_view path);
  FileStamps files_;
};

// One number for contents (FNV-1a), mixed into hash: the same bytes give
// the same number, so a file written again unchanged can be told apart
// from an edit.
constexpr std::uint64_t kFingerprintStart = 14695981039346656037ull;
std::uint64_t MixFingerprint(std::uint64_t hash, std::string_view bytes);
// The names and bytes of files (a missing one counts by its name alone).
std::uint64_t FingerprintOf(const FileStamps& files);

// Called by the readers of content files and pictures just before they
// read; path in any letter case, resolved here. Costs nothing while no
// recorder is alive.
void NoteFileRead(std::string_view path);

}  // namespace pimbrook
