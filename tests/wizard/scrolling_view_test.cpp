/*
 * Checks the stage-two picture view of the photo wizard: when its scroll bars are enabled and how
 * far they go for a given picture size, and how scrolling moves the picture while clicks still
 * land on the right picture pixel. It also checks that restoring from minimised resets the view,
 * that the band above row 131 covers a scrolled picture, and that moving beside a small picture
 * removes a button highlight.
 */
#include <QImage>

#include "tests/wizard/wizard_fixture.h"

namespace pimbrook::testing {
namespace {

// Every pixel is pure white, so any darker pixel in a grab was drawn over the picture.
QImage White(int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(qRgb(255, 255, 255));
  return picture;
}

class ScrollingView : public WizardTest {
 protected:
  frmPartitionPicture& Show(int width, int height) {
    LaunchWithWizard();
    Press(*launcher, 3);
    Choose(SaveInFolder(White(width, height), "picture.bmp"));
    Press(Stage1(), 3);
    return Stage2();
  }
};

// The same stage reloads a picture for each case, so each row also checks that a new picture
// resets both bars and puts the picture back at (0, 131).
TEST_F(ScrollingView, ScrollBarsFollowThePictureSize) {
  // The horizontal maxima agree with (width - 778) / 20 rounded: 1000 gives 11.1, hence 11.
  const struct {
    int width, height;
    bool horizontal, vertical;
    int horizontalMaximum, verticalMaximum;
  } cases[] = {
      {778, 472, false, false, 0, 0},                                  // fits the view exactly
      {779, 472, true, false, 0, 0},                                   // one pixel over rounds to no step
      {1000, 300, true, false, 11, 0}, {500, 600, false, true, 0, 6},  // (600 + 17 + 131 - 620) / 20 = 6.4
      {810, 502, true, true, 2, 2},                                    // 1.6 and 1.5 (to even)
  };
  LaunchWithWizard();
  for (const auto& c : cases) {
    Stage2().LoadImage(SaveInFolder(White(c.width, c.height), "picture.bmp"));
    const std::string name = std::to_string(c.width) + " x " + std::to_string(c.height);
    EXPECT_EQ(Stage2().HScroll1->isEnabled(), c.horizontal) << name;
    EXPECT_EQ(Stage2().VScroll1->isEnabled(), c.vertical) << name;
    EXPECT_EQ(Stage2().HScroll1->maximum(), c.horizontalMaximum) << name;
    EXPECT_EQ(Stage2().VScroll1->maximum(), c.verticalMaximum) << name;
    EXPECT_EQ(Stage2().PicturePosition(), QPoint(0, 131)) << name;
  }
  EXPECT_EQ(Stage2().HScroll1->geometry(), QRect(4, 599, 770, 17));
  EXPECT_EQ(Stage2().VScroll1->geometry(), QRect(774, 131, 17, 464));
}

TEST_F(ScrollingView, AClickAfterScrollingLandsOnTheSamePicturePixel) {
  frmPartitionPicture& stage = Show(1000, 300);
  ClickPicturePixel(300, 69);
  ASSERT_EQ(stage.HScroll1->maximum(), 11);
  // Each step is 20 pixels, so value 11 shifts the picture 220 pixels left.
  stage.HScroll1->setValue(11);
  Settle();
  EXPECT_EQ(stage.m_nScrollX, 220);
  EXPECT_EQ(stage.PicturePosition(), QPoint(-220, 131));

  // Window point (480, 200) is now picture pixel (700, 69).
  ClickAt(stage, QPoint(480, 200));
  // Two clicks leave NextLine at 3; the segment the second click made is stored at 15 times
  // picture pixels.
  ASSERT_EQ(stage.Outline().NextLine(), 3);
  const PolygonLine& segment = stage.Outline().Lines()[1];
  EXPECT_EQ(segment.m_nTrueX1, 700 * 15);
  EXPECT_EQ(segment.m_nTrueY1, 69 * 15);
  EXPECT_EQ(segment.m_nTrueX2, 300 * 15) << "joined to the click made before scrolling";
  EXPECT_EQ(segment.m_nTrueY2, 69 * 15);

  // The segment is drawn on the picture pixels it joins: from window x 80
  // to 480 on row 200, and nowhere else on that row.
  const QImage shown = stage.grab().toImage();
  // After the 220-pixel scroll, picture x 300 and 700 sit at window x 80 and 480.
  EXPECT_LT(qGray(shown.pixel(81, 200)), 64);
  EXPECT_LT(qGray(shown.pixel(280, 200)), 64);
  EXPECT_LT(qGray(shown.pixel(479, 200)), 64);
  EXPECT_EQ(shown.pixel(60, 200), qRgb(255, 255, 255));
  EXPECT_EQ(shown.pixel(500, 200), qRgb(255, 255, 255));
  EXPECT_EQ(shown.pixel(280, 210), qRgb(255, 255, 255));
}

TEST_F(ScrollingView, MinimisingAndRestoringPutsTheViewBackAtTheOrigin) {
  frmPartitionPicture& stage = Show(1000, 800);
  stage.HScroll1->setValue(4);
  stage.VScroll1->setValue(3);
  // Four and three 20-pixel steps shift the picture 80 left and 60 up.
  EXPECT_EQ(stage.PicturePosition(), QPoint(-80, 131 - 60));
  Press(stage, 7);  // minimise
  stage.showNormal();
  Settle();
  EXPECT_EQ(stage.PicturePosition(), QPoint(0, 131));
  EXPECT_EQ(stage.HScroll1->value(), 0);
  EXPECT_EQ(stage.VScroll1->value(), 0);
}

TEST_F(ScrollingView, TheHeaderStaysInFrontOfAScrolledPicture) {
  frmPartitionPicture& stage = Show(800, 900);
  stage.VScroll1->setValue(10);
  const QImage shown = stage.grab().toImage();
  // Ten steps lift the 900-row picture 200 pixels into the band above row 131, so a black row 130
  // shows that band is drawn over it.
  EXPECT_EQ(shown.pixel(200, 130), qRgb(0, 0, 0));
  EXPECT_EQ(shown.pixel(200, 131), qRgb(255, 255, 255));
}

// Beside a small picture the view shows the window's background, and a move
// there takes the highlight off the buttons as on any background.
TEST_F(ScrollingView, AMoveBesideASmallPictureTakesTheHighlightOff) {
  frmPartitionPicture& stage = Show(400, 300);
  // Hovering control 3 shows 4 in its place; window point (600, 500) lies right of the
  // 400-pixel-wide picture.
  QTest::mouseMove(stage.Picture1(3), QPoint(5, 5));
  ASSERT_TRUE(stage.Picture1(4)->isVisible());
  QWidget* beside = stage.childAt(QPoint(600, 500));
  ASSERT_NE(beside, nullptr);
  QTest::mouseMove(beside, beside->mapFrom(&stage, QPoint(600, 500)));
  EXPECT_TRUE(stage.Picture1(3)->isVisible());
  EXPECT_FALSE(stage.Picture1(4)->isVisible());
}

}  // namespace
}  // namespace pimbrook::testing
