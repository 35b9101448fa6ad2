/*
 * Compares grabs of the launcher's windows with named reference pictures, and tests the comparison
 * itself. Each LauncherTest case launches the prompt, brings up one window (the prompt, the
 * options menu, the age-group question or the safe-mode offer) and hands its grab to
 * MatchesReference. The last two tests bound the tolerance from both sides: controls moved by a
 * few pixels must break the match, while small colour shifts and a couple of stray pixels must
 * not.
 */
#include "tests/launcher/image_compare.h"
#include "tests/launcher/launcher_fixture.h"

namespace pimbrook::testing {
namespace {

// grab() renders the widget into a pixmap, which also works under the offscreen platform.
QImage Grab(QWidget& window) { return window.grab().toImage(); }

TEST_F(LauncherTest, LauncherLooksAsDesigned) {
  WubbetPrompt& prompt = Launch();
  EXPECT_TRUE(MatchesReference(Grab(prompt), "launcher"));
}

TEST_F(LauncherTest, OptionsLookAsDesigned) {
  WubbetPrompt& prompt = Launch();
  prompt.ShowOptionsMenu();
  Settle();
  EXPECT_TRUE(MatchesReference(Grab(*prompt.OptionsMenu()), "options"));
}

TEST_F(LauncherTest, AgeGroupQuestionLooksAsDesigned) {
  WubbetPrompt& prompt = Launch();
  prompt.btnNormal_Click();
  Settle();
  EXPECT_TRUE(MatchesReference(Grab(*prompt.DifficultyMenu()), "age_group"));
}

// GameRunning.txt is written as "On" before the launch, and the safe-mode dialog is the window
// that gets grabbed.
TEST_F(LauncherTest, SafeModeOfferLooksAsDesigned) {
  folder.Write("GameRunning.txt", "On\r\n");
  WubbetPrompt& prompt = Launch();
  EXPECT_TRUE(MatchesReference(Grab(*prompt.SafeModeDialog()), "safe_mode"));
}

TEST_F(LauncherTest, AControlOutOfPlaceDoesNotMatch) {
  WubbetPrompt& prompt = Launch();
  const QImage reference = Grab(prompt);
  const struct {
    QWidget* control;
    QPoint shift;
  } cases[] = {
      {prompt.Picture1(13), QPoint(3, 0)}, {prompt.Picture1(9), QPoint(0, 3)}, {prompt.Label1, QPoint(2, 2)}};
  // Each control is shifted, the window grabbed and compared with the untouched grab, and the
  // control put back. The share of differing pixels must exceed kAllowedShare for every control.
  // The final check after the loop shows that every move was undone.
  for (const auto& c : cases) {
    const QPoint place = c.control->pos();
    c.control->move(place + c.shift);
    const ImageDifference difference = CompareImages(Grab(prompt), reference, kTolerance);
    EXPECT_GT(difference.share, kAllowedShare) << c.control->metaObject()->className() << " moved";
    c.control->move(place);
  }
  EXPECT_EQ(CompareImages(Grab(prompt), reference, kTolerance).differing, 0);
}

// A black image with one light row of pixels. Shifting every channel of every pixel by kTolerance,
// clamped to 0..255, must count no differing pixels. Two recoloured pixels count as exactly 2 yet
// stay within the allowed share. An image one column narrower (199 by 100) is reported as not the
// same size.
TEST(ImageComparison, ToleratesSofterEdgesAndStrayPixelsOnly) {
  QImage reference(200, 100, QImage::Format_RGB32);
  reference.fill(qRgb(0, 0, 0));
  for (int x = 20; x < 180; ++x) reference.setPixel(x, 50, qRgb(255, 255, 192));
  QImage softer = reference;
  for (int y = 0; y < softer.height(); ++y)
    for (int x = 0; x < softer.width(); ++x) {
      const QRgb p = softer.pixel(x, y);
      // Pixels with odd x + y get +kTolerance and the others -kTolerance, so (0,0) is pushed
      // darker and (1,0) lighter. On black the minus is clamped to 0.
      const int shift = (x + y) % 2 ? kTolerance : -kTolerance;
      softer.setPixel(x, y,
                      qRgb(qBound(0, qRed(p) + shift, 255), qBound(0, qGreen(p) + shift, 255),
                           qBound(0, qBlue(p) + shift, 255)));
    }
  EXPECT_EQ(CompareImages(softer, reference, kTolerance).differing, 0);
  QImage stray = reference;
  stray.setPixel(3, 3, qRgb(255, 0, 0));
  stray.setPixel(150, 90, qRgb(0, 255, 0));
  const ImageDifference few = CompareImages(stray, reference, kTolerance);
  EXPECT_EQ(few.differing, 2);
  EXPECT_LE(few.share, kAllowedShare);
  EXPECT_FALSE(CompareImages(reference.copy(0, 0, 199, 100), reference, kTolerance).sameSize);
}

}  // namespace
}  // namespace pimbrook::testing
