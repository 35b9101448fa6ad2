/*
 * Builds the stage heading font and moves pictures between Qt images and the wizard's bitmaps.
 * ReadPictureFile decodes a file to RGB32, and ToBitmap and ToImage copy pixels one by one through
 * their red, green and blue channels.
 */
#include "wizard/wizard_look.h"

#include <QImageReader>

#include "dialogs/dialog_look.h"
#include "util/regular_files.h"

namespace pimbrook {

QFont StageHeadingFont() {
  QFont font = DialogFont(20.25, true);
  // Qt tries these families in order and takes the first one installed.
  font.setFamilies({"Liberation Sans", "Arial Black", "Arial", "DejaVu Sans"});
  font.setWeight(QFont::Black);
  return font;
}

std::optional<QImage> ReadPictureFile(const std::string& path) {
  // A pipe would wait for a writer, a device read without end.
  if (IsPipeOrDevice(path)) return std::nullopt;
  QImageReader reader(QString::fromStdString(path));
  // The format is judged from the file's bytes, not its extension.
  reader.setDecideFormatFromContent(true);
  QImage image = reader.read();
  if (image.isNull()) return std::nullopt;
  return image.convertToFormat(QImage::Format_RGB32);
}

Bitmap ToBitmap(const QImage& image) {
  // Any input format is first brought to RGB32, so each scanline holds one QRgb per pixel.
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  Bitmap bitmap(rgb.width(), rgb.height(), 0);
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x)
      bitmap.SetPixel(x, y, MakeColor(qRed(line[x]), qGreen(line[x]), qBlue(line[x])));
  }
  return bitmap;
}

QImage ToImage(const Bitmap& bitmap) {
  QImage image(bitmap.width, bitmap.height, QImage::Format_RGB32);
  for (int y = 0; y < bitmap.height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < bitmap.width; ++x) {
      const ColorRef color = bitmap.GetPixel(x, y);
      // qRgb always sets alpha to 255, so the result is opaque.
      line[x] = qRgb(ExtractR(color), ExtractG(color), ExtractB(color));
    }
  }
  return image;
}

}  // namespace pimbrook
