#include "tests/launcher/launcher_fixture.h"

namespace pimbrook::testing {
namespace {

// A window with only the common chrome: title buttons 3 to 8 and an OK pair.
class ChromeOnly : public DialogWindow {
 public:
  ChromeOnly(int width, int height) : DialogWindow(width, height, "chrome", 1, 8) {
    AddPicture(1, QPoint(20, 40), QSize(265, 97), "ok.png");
    AddPicture(2, QPoint(20, 40), QSize(265, 97), "ok_hover.png");
    AddTitleButtons(3);
    LoadChrome(3);
  }
  void ButtonPressed(int index) override { pressed.push_back(index); }
  std::vector<int> pressed;
};

TEST_F(LauncherTest, TitleButtonsOfThe411WideOptionsWindowSitAtTheTopRight) {
  WubbetPrompt& prompt = Launch();
  frmOptionsMenu& options = *prompt.OptionsMenu();
  // 571 high, and 96 more for the switch-access frame.
  ASSERT_EQ(options.size(), QSize(411, 667));
  const struct {
    int index;
    QPoint place;
  } expected[] = {{3, {306, 9}},  {4, {307, 10}}, {5, {338, 9}},
                  {6, {339, 10}}, {7, {370, 9}},  {8, {371, 10}}};
  for (const auto& e : expected) {
    EXPECT_EQ(options.Picture1(e.index)->pos(), e.place) << e.index;
    EXPECT_EQ(options.Picture1(e.index)->size(), QSize(33, 33)) << e.index;
  }
  EXPECT_EQ(options.Picture1(2)->pos(), QPoint(73, 529)) << "the OK hover image one pixel right and down";
  // The launcher's own pairs, whatever their designed places.
  EXPECT_EQ(prompt.Picture1(2)->pos(), QPoint(73, 105));
  EXPECT_EQ(prompt.Picture1(4)->pos(), QPoint(68, 329));
  EXPECT_EQ(prompt.Picture1(6)->pos(), QPoint(73, 417));
  EXPECT_EQ(prompt.Picture1(11)->pos(), QPoint(370, 9));
  EXPECT_EQ(prompt.Picture1(12)->pos(), QPoint(371, 10));
  EXPECT_EQ(prompt.Picture1(14)->pos(), QPoint(73, 209));
}

TEST_F(LauncherTest, TheFrameIsARaisedBevelOfSixteenLines) {
  ChromeOnly window(363, 287);
  const std::vector<FrameLine>& lines = window.Lines();
  ASSERT_EQ(lines.size(), 16u);
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].index, static_cast<int>(i) + 1);
  EXPECT_EQ(lines[4].from, QPoint(0, 286));
  EXPECT_EQ(lines[4].to, QPoint(363, 286));
  EXPECT_EQ(lines[7].from, QPoint(3, 283));
  EXPECT_EQ(lines[7].color, QColor(128, 128, 128));
  EXPECT_EQ(lines[3].color, QColor(224, 224, 224));
  EXPECT_EQ(lines[8].from, QPoint(362, 0));

  const QImage grab = window.grab().toImage();
  const struct {
    QPoint pixel;
    QColor color;
  } pixels[] = {
      {{0, 0}, {192, 192, 192}},      // top and left, outer ring
      {{100, 3}, {224, 224, 224}},    // top, inner ring
      {{362, 0}, {64, 64, 64}},       // the right edge is drawn over the top one
      {{100, 286}, {64, 64, 64}},     // bottom, outer ring
      {{3, 283}, {128, 128, 128}},    // the inner bottom line starts at x 3
      {{2, 283}, {192, 192, 192}},    // left of it the third left line runs on
      {{359, 100}, {128, 128, 128}},  // right, inner ring
      {{3, 100}, {224, 224, 224}},    // left, inner ring
      {{4, 100}, {0, 0, 0}},          // the black face inside
  };
  for (const auto& p : pixels)
    EXPECT_EQ(grab.pixelColor(p.pixel), p.color) << p.pixel.x() << ", " << p.pixel.y();
}

TEST_F(LauncherTest, HighlightingFollowsTheMouseAndPressesReportTheIndex) {
  ChromeOnly window(363, 287);
  window.ShowAndEnable();
  Settle();
  EXPECT_FALSE(window.Picture1(2)->isVisible()) << "the hover image starts hidden";
  QTest::mouseMove(window.Picture1(7), QPoint(5, 5));
  EXPECT_TRUE(window.Picture1(8)->isVisible());
  EXPECT_FALSE(window.Picture1(7)->isVisible());
  window.HighlightButton(4);
  EXPECT_TRUE(window.Picture1(8)->isVisible()) << "an even index changes nothing";
  window.HighlightButton(1);
  EXPECT_TRUE(window.Picture1(2)->isVisible());
  EXPECT_TRUE(window.Picture1(7)->isVisible());
  EXPECT_FALSE(window.Picture1(8)->isVisible());
  Press(window, 2);
  Press(window, 5);
  EXPECT_EQ(window.pressed, (std::vector<int>{2, 5}));
}

}  // namespace
}  // namespace pimbrook::testing
