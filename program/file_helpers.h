#pragma once
// Testing for, opening and deleting content files, and turning the paths
// written in content files into paths below the program folder.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "program/text_stream.h"

namespace pimbrook {

bool FileExists(std::string_view path);

// Opens a text file in mode 1 (read), 2 (write) or 8 (append). A missing file
// is created when create is set; otherwise the "File ... not found" box is
// shown and none is returned. Something there that is not a regular file is
// reported and not opened. A file that cannot be written gives none, and
// problem says why.
std::unique_ptr<TextStream> OpenGameFile(std::string_view path, int mode, bool create,
                                         WriteProblem* problem = nullptr);

// Deletes the file if there is one, read-only or not. With a user data
// folder, only the data folder's file.
void DeleteFileIfExists(std::string_view path);

// The fields of text between the delimiters, empty ones dropped.
std::vector<std::string> SplitNonEmpty(std::string_view text, std::string_view delimiter);

// The folder of a file below the program folder, relative, with a trailing
// backslash: "C:\Game\Info\a.txt" gives "\Info\".
std::string GetFileFolder(std::string_view path);

// The directory tokens of a path read from a file, resolved against folder.
std::string ResolveGlobalPath(std::string_view folder, std::string_view path);

// The parent of a relative folder with a trailing backslash.
std::string ParentFolder(std::string_view folder);

std::string ToolBaseName(std::string_view objectName);
std::string ToWmaName(std::string_view fileName);

// The program folder followed by a content path: the full path of a file.
std::string AppFilePath(std::string_view relativePath);

}  // namespace pimbrook
