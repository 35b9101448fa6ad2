/*
 * Holds one observer in a function-local static; NoteFileChanged calls it only when it is
 * non-empty, so with none set the notes do nothing.
 */
#include "util/file_changes.h"

#include <utility>

namespace pimbrook {

namespace {
FileChangeObserver& Observer() {
  static FileChangeObserver observer;
  return observer;
}
}  // namespace

void SetFileChangeObserver(FileChangeObserver observer) { Observer() = std::move(observer); }

void NoteFileChanged(const std::filesystem::path& path) {
  if (const FileChangeObserver& observer = Observer()) observer(path);
}

}  // namespace pimbrook
