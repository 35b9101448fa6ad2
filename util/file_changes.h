#pragma once
// Tells an observer about every file the program has finished changing (a
// write renamed into place, a rename, a delete), so a platform that keeps
// files in memory can store them for good.

#include <filesystem>
#include <functional>

namespace pimbrook {

using FileChangeObserver = std::function<void(const std::filesystem::path&)>;

// Replaces the observer; an empty one stops the notes. None by default.
void SetFileChangeObserver(FileChangeObserver observer);

// Called by every writer after the change is complete.
void NoteFileChanged(const std::filesystem::path& path);

}  // namespace pimbrook
