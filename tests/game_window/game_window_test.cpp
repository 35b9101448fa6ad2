/*
 * Checks the game window: its frameless, cursorless look, how window positions map onto the 800 by
 * 600 game frame across black bars, which mouse and key events reach the handlers given to
 * SetHandlers, that ShowFrame keeps only frames of the right size, that scaling can be smooth or
 * nearest, and that minimising is reported once each way. Each test builds its own window, so
 * nothing carries between tests.
 */
#include "desktop/game_window.h"

#include <gtest/gtest.h>

#include <QTest>
#include <set>
#include <string>
#include <vector>

namespace pimbrook {
namespace {

TEST(GameWindow, IsABorderlessWindowWithTheGamesCaption) {
  Zorvale_Game_Screen window;
  EXPECT_EQ(window.windowTitle(), "Pimbrook 1.0");
  EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(window.cursor().shape(), Qt::BlankCursor);
}

// The frame scales by the smaller ratio and is centred. At 1920 by 1080 that is 1080 / 600 = 1.8,
// a 1440-wide frame with 240-pixel bars, so (243.7, 3.7) gives (2.05, 2.05), floored to (2, 2),
// and (1679, 1079) gives (799.4, 599.4), floored to (799, 599).
TEST(GameWindow, MapsWindowPositionsToGamePixelsAcrossBlackBars) {
  Zorvale_Game_Screen window;
  const struct {
    int width, height;
    QPointF at;
    QPoint pixel;
  } cases[] = {
      {800, 600, {0, 0}, {0, 0}},           {800, 600, {799.9, 599.9}, {799, 599}},
      {1920, 1080, {240, 0}, {0, 0}},      // 1440 x 1080 frame, bars of 240 at the sides
      {1920, 1080, {241.7, 1.7}, {0, 0}},  // floored
      {1920, 1080, {243.7, 3.7}, {2, 2}},   {1920, 1080, {1679, 1079}, {799, 599}},
      {1920, 1080, {10, 500}, {0, 277}},     // in a bar: kept inside the frame
      {1600, 1200, {800, 600}, {400, 300}},  // exactly twice the size
  };
  for (const auto& c : cases) {
    // One window is resized for every case, so the mapping must follow the current size, not the
    // size it was built with.
    window.resize(c.width, c.height);
    EXPECT_EQ(window.ToGamePixel(c.at), c.pixel)
        << c.width << "x" << c.height << " at " << c.at.x() << "," << c.at.y();
  }
}

// At 1600 by 1200 the scale is exactly 2 with no bars: (201, 401) maps to (100, 200) and (1599,
// 1199) to (799, 599). The right button still counts as a press, and A reaches no handler.
TEST(GameWindow, InputGoesToTheHandlersAndOtherKeysAreIgnored) {
  Zorvale_Game_Screen window;
  window.resize(1600, 1200);
  window.show();
  std::vector<std::string> events;
  // The brace list fills the handler set's leading members in order; the strings show which event
  // each one is wired to.
  window.SetHandlers(
      {[&](int x, int y) { events.push_back("down " + std::to_string(x) + " " + std::to_string(y)); },
       [&](int x, int y) { events.push_back("move " + std::to_string(x) + " " + std::to_string(y)); },
       [&] { events.push_back("esc"); }, [&] { events.push_back("closed"); }});
  QTest::mouseMove(&window, QPoint(201, 401));
  QTest::mouseClick(&window, Qt::RightButton, Qt::NoModifier, QPoint(1599, 1199));
  QTest::keyClick(&window, Qt::Key_A);
  QTest::keyClick(&window, Qt::Key_Escape);
  // Closing the window is itself an event, expected after the Escape.
  window.close();
  EXPECT_EQ(events, (std::vector<std::string>{"move 100 200", "down 799 599", "esc", "closed"}));
}

TEST(GameWindow, TheSwitchKeysMoveAndChoose) {
  Zorvale_Game_Screen window;
  window.show();
  std::vector<std::string> keys;
  GameInputHandlers handlers;
  handlers.switchKey = [&](SwitchKey key) {
    keys.push_back(key == SwitchKey::Move ? "move" : key == SwitchKey::MoveBack ? "back" : "choose");
  };
  window.SetHandlers(handlers);
  // Tab and Right move on; Shift+Tab, Backtab and Left move back; Space, Return and keypad Enter
  // choose. Each key must give exactly one event.
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* expected;
  } cases[] = {{Qt::Key_Tab, Qt::NoModifier, "move"},      {Qt::Key_Right, Qt::NoModifier, "move"},
               {Qt::Key_Tab, Qt::ShiftModifier, "back"},   {Qt::Key_Backtab, Qt::ShiftModifier, "back"},
               {Qt::Key_Left, Qt::NoModifier, "back"},     {Qt::Key_Space, Qt::NoModifier, "choose"},
               {Qt::Key_Return, Qt::NoModifier, "choose"}, {Qt::Key_Enter, Qt::KeypadModifier, "choose"}};
  for (const auto& c : cases) {
    keys.clear();
    QTest::keyClick(&window, c.key, c.modifiers);
    EXPECT_EQ(keys, std::vector<std::string>{c.expected}) << c.key;
  }
  keys.clear();
  QTest::keyClick(&window, Qt::Key_A);
  QTest::keyClick(&window, Qt::Key_Up);
  EXPECT_TRUE(keys.empty());
}

TEST(GameWindow, ShowsTheFrameItIsGiven) {
  Zorvale_Game_Screen window;
  std::vector<std::uint32_t> frame(800 * 600, 0xFF102030u);
  frame[5] = 0xFFFF0000u;
  window.ShowFrame(frame);
  EXPECT_EQ(window.Frame().pixel(5, 0), 0xFFFF0000u);
  EXPECT_EQ(window.Frame().pixel(799, 599), 0xFF102030u);
  // A buffer that is not 800 * 600 pixels leaves the previous frame in place.
  window.ShowFrame(std::vector<std::uint32_t>(10, 0));  // the wrong size is ignored
  EXPECT_EQ(window.Frame().pixel(5, 0), 0xFFFF0000u);
}

// The number of grey levels in a window grab of a black and white
// checkerboard frame shown at one and a half times its size.
int GreyLevelsWhenScaled(bool smooth) {
  // At 1200 by 900 each game pixel covers one or two window pixels, so the 40 by 40 sample shows
  // whether the filter blended the checkerboard into greys.
  Zorvale_Game_Screen window;
  window.SetSmoothScaling(smooth);
  window.resize(1200, 900);
  std::vector<std::uint32_t> frame(800 * 600);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) frame[y * 800 + x] = (x + y) % 2 ? 0xFFFFFFFFu : 0xFF000000u;
  window.ShowFrame(frame);
  const QImage grab = window.grab().toImage();
  std::set<int> levels;
  for (int y = 100; y < 140; ++y)
    for (int x = 100; x < 140; ++x) levels.insert(qGray(grab.pixel(x, y)));
  return static_cast<int>(levels.size());
}

TEST(GameWindow, ScalesTheFrameSmoothlyUnlessNearestIsChosen) {
  EXPECT_TRUE(Zorvale_Game_Screen().SmoothScaling()) << "smooth is the default";
  EXPECT_GT(GreyLevelsWhenScaled(true), 2) << "filtered scaling blends neighbours";
  EXPECT_EQ(GreyLevelsWhenScaled(false), 2) << "nearest keeps black and white";
}

TEST(GameWindow, SaysOnceWhenItIsMinimisedAndWhenItIsShownAgain) {
  Zorvale_Game_Screen window;
  std::vector<bool> reports;
  GameInputHandlers handlers;
  handlers.minimised = [&](bool minimised) { reports.push_back(minimised); };
  window.SetHandlers(handlers);
  window.show();
  // Adding full screen while minimised reports nothing. Dropping minimise reports false, and going
  // from full screen to no state reports nothing more.
  window.setWindowState(Qt::WindowMinimized);
  window.setWindowState(Qt::WindowMinimized | Qt::WindowFullScreen);
  window.setWindowState(Qt::WindowFullScreen);
  window.setWindowState(Qt::WindowNoState);
  EXPECT_EQ(reports, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace pimbrook
