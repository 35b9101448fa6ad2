/*
 * Compares window grabs with stored reference pictures. CompareImages counts the pixels beyond a
 * per-channel tolerance and their share of the picture. MatchesReference finds the reference by
 * name and can rewrite it. On a failure it saves the grab, and a difference picture when the sizes
 * agree, in the working folder before describing the mismatch.
 */
#include "tests/launcher/image_compare.h"

#include <QDir>
#include <cstdlib>

namespace pimbrook::testing {

namespace {

// Alpha is ignored, and any one channel beyond the tolerance is enough. With a tolerance of 40, a
// red of 100 against 141 differs but against 140 does not.
bool PixelDiffers(QRgb a, QRgb b, int tolerance) {
  return std::abs(qRed(a) - qRed(b)) > tolerance || std::abs(qGreen(a) - qGreen(b)) > tolerance ||
         std::abs(qBlue(a) - qBlue(b)) > tolerance;
}

// The reference darkened, with the differing pixels in magenta.
QImage DifferencePicture(const QImage& actual, const QImage& expected, int tolerance) {
  // Both images are read at the same coordinates, so only images of equal size may be passed.
  // Matching pixels become a third of their grey value.
  QImage picture = expected.convertToFormat(QImage::Format_RGB32);
  const QImage a = actual.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb q = picture.pixel(x, y);
      const int dim = qGray(q) / 3;
      picture.setPixel(x, y,
                       PixelDiffers(a.pixel(x, y), q, tolerance) ? qRgb(255, 0, 255) : qRgb(dim, dim, dim));
    }
  return picture;
}

}  // namespace

ImageDifference CompareImages(const QImage& actual, const QImage& expected, int tolerance) {
  ImageDifference result;
  // Different sizes return at once, with sameSize false and zero counts, so share means something
  // only when sameSize is true.
  if (actual.size() != expected.size()) return result;
  result.sameSize = true;
  const QImage a = actual.convertToFormat(QImage::Format_RGB32);
  const QImage b = expected.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < a.height(); ++y) {
    const QRgb* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const QRgb* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x)
      if (PixelDiffers(rowA[x], rowB[x], tolerance)) ++result.differing;
  }
  result.share = static_cast<double>(result.differing) / (a.width() * a.height());
  return result;
}

::testing::AssertionResult MatchesReference(const QImage& grab, const std::string& name) {
  const QString reference = QDir(PIMBROOK_REFERENCE_DIR).filePath(QString::fromStdString(name) + ".png");
  // With the variable set to 1, the grab replaces the reference and the check passes without
  // comparing.
  if (qEnvironmentVariableIntValue("PIMBROOK_UPDATE_REFERENCES") == 1) {
    if (!grab.save(reference))
      return ::testing::AssertionFailure() << "cannot write " << reference.toStdString();
    return ::testing::AssertionSuccess();
  }
  const QImage expected(reference);
  if (expected.isNull())
    return ::testing::AssertionFailure()
           << "no reference " << reference.toStdString() << " (PIMBROOK_UPDATE_REFERENCES=1 makes it)";
  const ImageDifference difference = CompareImages(grab, expected, kTolerance);
  if (difference.sameSize && difference.share <= kAllowedShare) return ::testing::AssertionSuccess();
  // The grab goes under the bare name in the current folder, whose full path the failure message
  // prints.
  const QString actualFile = QString::fromStdString(name) + "-actual.png";
  grab.save(actualFile);
  // The difference picture needs equal sizes, because DifferencePicture indexes both images alike.
  if (difference.sameSize)
    DifferencePicture(grab, expected, kTolerance).save(QString::fromStdString(name) + "-diff.png");
  auto failure = ::testing::AssertionFailure();
  if (!difference.sameSize)
    failure << name << ": grab is " << grab.width() << " x " << grab.height() << ", reference "
            << expected.width() << " x " << expected.height();
  else
    failure << name << ": " << difference.differing << " pixels differ (" << difference.share * 100
            << "% of the window)";
  return failure << "; grab left in " << QDir::current().filePath(actualFile).toStdString();
}

}  // namespace pimbrook::testing
