#pragma once
// Content paths use backslashes and any letter case; this file system is
// case-sensitive. These helpers map one onto the other.

#include <filesystem>
#include <string>
#include <string_view>

namespace pimbrook {

// The real file for a path written with backslashes or slashes in any case:
// each component is matched without regard to case against what exists.
// Components that do not exist are kept as written (so the result can be
// created). An exact match wins over a case-folded one.
std::filesystem::path ResolvePath(std::string_view path);

// The folder that holds the running executable.
std::filesystem::path ExecutableFolder();

// Path text with every backslash turned into a slash.
std::string ToSlashes(std::string_view path);

}  // namespace pimbrook
