#pragma once
// The game's own files and the player's are opened only when they are
// regular files: opening a named pipe waits for a writer, a device reads
// without end, and neither is a file the game could keep.

#include <filesystem>
#include <string>

namespace pimbrook {

// Whether a named pipe, a device or a socket is at path (links followed).
bool IsPipeOrDevice(const std::filesystem::path& path);

// Opens path for writing from its start (made when missing, emptied
// otherwise). -1 with why when it is not a regular file or cannot be
// opened. Never waits.
int OpenRegularFileForWriting(const std::filesystem::path& path, std::string& why);

// Writes all of text to the descriptor; false when some of it could not be.
bool WriteAll(int fd, const std::string& text);

// The bytes of a regular file. False with why for anything else or when it
// cannot be read. Never waits.
bool ReadRegularFile(const std::filesystem::path& path, std::string& content, std::string* why = nullptr);

}  // namespace pimbrook
