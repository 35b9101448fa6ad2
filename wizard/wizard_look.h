#pragma once
// What the four photo wizard windows share: the stage heading's font and
// the conversion between decoded pictures and the wizard's own bitmaps.

#include <QFont>
#include <QImage>
#include <optional>
#include <string>

#include "wizard/common/bitmap.h"

namespace pimbrook {

// Arial Black 20.25 pt bold, drawn with the same family as every other
// heading so every machine shows the same glyphs.
QFont StageHeadingFont();

// The title of the wizard's message boxes.
inline constexpr const char* kWizardMessageTitle = "Wubbet";

// A picture file decoded whatever its name says (BMP, JPEG, GIF, PNG);
// none when it cannot be read.
std::optional<QImage> ReadPictureFile(const std::string& path);

Bitmap ToBitmap(const QImage& image);
QImage ToImage(const Bitmap& bitmap);

}  // namespace pimbrook
