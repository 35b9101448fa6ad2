#pragma once
// The game's window: borderless and full screen, showing the 800 x 600
// frame scaled to the screen with its proportions kept (black bars), and
// turning mouse and keys into the game's input in game pixels. It says
// when it is minimised, so the game can pause.

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "run/game_input.h"

namespace pimbrook {

// What the window's input does; the game run fills these in.
struct GameInputHandlers {
  std::function<void(int x, int y)> mouseDown;
  std::function<void(int x, int y)> mouseMove;
  std::function<void()> escape;
  std::function<void()> closed;
  // The window was minimised (true) or shown again (false).
  std::function<void(bool minimised)> minimised;
  // Switch access: Tab or Right moves, Shift+Tab or Left moves back, Space
  // or Enter chooses.
  std::function<void(SwitchKey key)> switchKey;
};

class Zorvale_Game_Screen : public QWidget {
 public:
  static constexpr int kGameWidth = 800;
  static constexpr int kGameHeight = 600;

  Zorvale_Game_Screen();

  void SetHandlers(GameInputHandlers handlers) { handlers_ = std::move(handlers); }
  // Filtered scaling of the frame (the default) or nearest-neighbour.
  void SetSmoothScaling(bool smooth);
  bool SmoothScaling() const { return smooth_; }
  // Shows a frame of kGameWidth x kGameHeight ARGB pixels.
  void ShowFrame(const std::vector<std::uint32_t>& argb);
  // The game pixel under a window position (floored, kept inside the frame).
  QPoint ToGamePixel(QPointF windowPosition) const;
  // Where the frame is drawn inside the window.
  QRectF FrameRect() const;
  const QImage& Frame() const { return frame_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // Tab is a switch, not a way to another widget.
  bool focusNextPrevChild(bool) override { return false; }
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  GameInputHandlers handlers_;
  QImage frame_;
  bool smooth_ = true;
  bool minimised_ = false;
};

}  // namespace pimbrook
