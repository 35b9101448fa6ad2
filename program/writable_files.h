#pragma once
// Where the files the game writes go. A program folder the user can write
// (a build, a portable copy) keeps them; an installed one, which nobody
// may write, sends them to the user's data folder.

#include <filesystem>
#include <string>

namespace pimbrook {

// Whether a file can really be made in folder (a permission check alone is
// wrong for root and for read-only mounts).
bool FolderIsWritable(const std::filesystem::path& folder);

// The user's data folder of the game: "$XDG_DATA_HOME/pimbrook" when that
// variable holds an absolute path, else "HOME/.local/share/pimbrook".
std::filesystem::path UserDataFolderFor(const std::string& xdgDataHome, const std::string& home);

// Decides for programFolder and sets the path layer up accordingly. Empty
// when the game can write its files; otherwise the message that says why it
// cannot, naming both folders.
std::string ChooseWritableFolder(const std::filesystem::path& programFolder);

}  // namespace pimbrook
