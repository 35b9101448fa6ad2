/*
 * Supplies the shared dialog font and loads button artwork from the program's artwork folder.
 */
#include "dialogs/dialog_look.h"

#include <QStringList>
#include <cmath>

#include "program/file_helpers.h"
#include "util/content_errors.h"
#include "util/paths.h"

namespace pimbrook {

QFont DialogFont(double points, bool bold) {
  QFont font;
  font.setFamilies({"Liberation Sans", "Arial", "DejaVu Sans"});
  // Converts points to pixels at a fixed 96 per inch, rounding to nearest: 9.75 points gives 13
  // pixels, 20.25 gives 27 and 24 gives 32.
  font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
  font.setBold(bold);
  font.setStyleStrategy(QFont::PreferAntialias);
  // Unhinted glyphs look the same whatever the desktop's font settings say.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

QPixmap LoadArtwork(std::string_view fileName) {
  const std::string relative = std::string(kArtworkFolder) + std::string(fileName);
  const std::string path = ResolvePath(AppFilePath(relative)).string();
  QPixmap picture;
  if (!FileExists(path) || !picture.load(QString::fromStdString(path)))
    ReportContentError(relative, 0, "button picture missing or unreadable");
  return picture;
}

}  // namespace pimbrook
