#pragma once
// Windows bitmap files: uncompressed, 24 bits a pixel, rows from the bottom
// up, each padded to a multiple of 4 bytes.

#include <filesystem>
#include <string>
#include <vector>

#include "wizard/common/bitmap.h"

namespace pimbrook {

// The whole file's bytes.
std::vector<char> EncodeBmp(const Bitmap& bitmap);

// Writes the file through a temporary file renamed over any earlier one.
// False, with error, when it could not be written (the old file stays).
bool WriteBmpFile(const std::filesystem::path& target, const Bitmap& bitmap, std::string* error = nullptr);

}  // namespace pimbrook
