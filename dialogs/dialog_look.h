#pragma once
// Colours, fonts and button pictures shared by the launcher and its dialogs.

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>
#include <string_view>

namespace pimbrook {

inline const QColor kDialogBlack(0, 0, 0);
inline const QColor kPaleYellow(255, 255, 192);
inline const QColor kLightOrange(255, 224, 192);
inline const QColor kDialogWhite(255, 255, 255);

// Arial at a size in points, drawn at 96 dots per inch whatever the screen
// says, so every window keeps its designed proportions. Liberation Sans has
// Arial's metrics and comes first so every machine draws the same glyphs.
QFont DialogFont(double points, bool bold = false);

// 8-bit program text for a control.
inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The folder of the button pictures below the program folder.
inline constexpr std::string_view kArtworkFolder = "\\Launcher\\";

// A button picture by file name; an empty picture (reported once) when the
// file is missing or unreadable.
QPixmap LoadArtwork(std::string_view fileName);

}  // namespace pimbrook
