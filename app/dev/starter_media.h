#pragma once
// The pictures and sounds of the starter game, drawn and synthesised in
// code so that "pimbrook-dev new" needs no other program (also under Node).

#include <filesystem>
#include <string>

namespace pimbrook::dev {

// Writes every picture and sound below folder. False, with error naming
// the file, when one cannot be written.
bool WriteStarterMedia(const std::filesystem::path& folder, std::string& error);

// Makes the folders a file of the starter goes in; false, with error naming
// the folder, when they cannot be made.
bool MakeFolderFor(const std::filesystem::path& file, std::string& error);

}  // namespace pimbrook::dev
