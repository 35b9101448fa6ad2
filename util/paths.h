#pragma once
// Content paths use backslashes and any letter case; this file system is
// case-sensitive. These helpers map one onto the other, and send the files
// the program writes to the user's data folder when it has one.

#include <filesystem>
#include <string>
#include <string_view>

namespace pimbrook {

// The real file for a path written with backslashes or slashes in any case:
// each component is matched without regard to case against what exists.
// Components that do not exist are kept as written (so the result can be
// created). An exact match wins over a case-folded one. With a user data
// folder, a path below the program folder is the data folder's file when
// that exists, else the program folder's.
std::filesystem::path ResolvePath(std::string_view path);

// Where a file is written: as ResolvePath without a user data folder; with
// one, a path below the program folder always lands in the data folder,
// whose folders are made as needed. Other paths are only resolved.
std::filesystem::path ResolvePathForWriting(std::string_view path);

// An installed copy cannot write its program folder: the files it writes go
// to dataFolder instead, and reads look there first. An empty dataFolder
// turns this off, so everything is read and written in the program folder.
// Both folders are taken as absolute paths.
void SetUserDataFolder(const std::filesystem::path& programFolder, const std::filesystem::path& dataFolder);
// The data folder in use; empty when there is none.
const std::filesystem::path& UserDataFolder();

// The folder that holds the running executable.
std::filesystem::path ExecutableFolder();

// A full path as the program folder's content path: "C:\Game\Info\a.txt"
// gives "\Info\a.txt". The folder is cut where it first appears, in any case;
// a path that does not hold it is returned as it is.
std::string ProgramRelativePath(std::string_view path, std::string_view programFolder);

// Path text with every backslash turned into a slash.
std::string ToSlashes(std::string_view path);

}  // namespace pimbrook
