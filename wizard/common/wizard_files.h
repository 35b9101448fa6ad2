#pragma once
// Where the photo wizard keeps its pictures: below the global references
// folder of the program folder (or of the user's data folder, for an
// installed copy).

#include <filesystem>
#include <string>
#include <string_view>

#include "wizard/common/bitmap.h"

namespace pimbrook {

inline constexpr std::string_view kGlobalReferencesFolder = "\\Info\\GlobalReferences\\";
// The cut-out face, 32 x 32.
inline constexpr std::string_view kFaceBitmap = "images\\person\\face.bmp";
// The hero's suit without a head, shipped with the game.
inline constexpr std::string_view kSuitBitmap = "images\\person\\doctorsuit.bmp";
// The suit with the face: the person cursor's picture.
inline constexpr std::string_view kDoctorBitmap = "images\\person\\doctor.bmp";

// The real file of a wizard picture (folders matched in any letter case).
std::filesystem::path WizardFilePath(std::string_view name);

// Writes a wizard picture as a bitmap file, making its folder when missing.
bool WriteWizardBitmap(std::string_view name, const Bitmap& bitmap, std::string* error = nullptr);

}  // namespace pimbrook
