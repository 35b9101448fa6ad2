/*
 * Records reads for the live FileReadRecorder objects, held in a static list. NoteFileRead
 * resolves and normalises the path, stamps it and adds it to every recorder; emplace leaves an
 * existing key alone, so the first stamp is kept. StampOf gives existence, modification time and
 * size. FingerprintOf hashes names and bytes with FNV-1a.
 */
#include "util/file_reads.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include "util/paths.h"

namespace pimbrook {

namespace {
// Loading runs on the one game thread; the recorders alive, innermost last.
std::vector<FileReadRecorder*>& Recorders() {
  static std::vector<FileReadRecorder*> recorders;
  return recorders;
}
}  // namespace

FileStamp StampOf(const std::filesystem::path& path) {
  std::error_code error;
  FileStamp stamp;
  if (!std::filesystem::is_regular_file(path, error)) return stamp;
  stamp.exists = true;
  stamp.modified = std::filesystem::last_write_time(path, error);
  stamp.size = std::filesystem::file_size(path, error);
  // A size that cannot be read counts as 0 instead of the library's error value.
  if (error) stamp.size = 0;
  return stamp;
}

std::uint64_t MixFingerprint(std::uint64_t hash, std::string_view bytes) {
  for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return hash;
}

std::uint64_t FingerprintOf(const FileStamps& files) {
  std::uint64_t hash = kFingerprintStart;
  for (const auto& [path, stamp] : files) {
    hash = MixFingerprint(hash, path.string());
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened mixes in this literal, which ends at its leading NUL and so
    // adds no bytes; a missing file then counts by its name alone.
    hash = MixFingerprint(
        hash, in ? std::string(std::istreambuf_iterator<char>(in), {}) : std::string("\0missing"));
  }
  return hash;
}

FileReadRecorder::FileReadRecorder() { Recorders().push_back(this); }

FileReadRecorder::~FileReadRecorder() {
  auto& recorders = Recorders();
  recorders.erase(std::remove(recorders.begin(), recorders.end(), this), recorders.end());
}

void NoteFileRead(std::string_view path) {
  auto& recorders = Recorders();
  if (recorders.empty()) return;
  const std::filesystem::path real = ResolvePath(path).lexically_normal();
  const FileStamp stamp = StampOf(real);
  for (FileReadRecorder* recorder : recorders) recorder->files_.emplace(real, stamp);
}

}  // namespace pimbrook
