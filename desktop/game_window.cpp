/*
 * The game's borderless window keeps an 800 x 600 RGB32 image that ShowFrame copies each frame
 * into and paintEvent draws into FrameRect, the largest rectangle with the game's proportions
 * centred in the window, with black around it. Mouse positions are mapped back through that same
 * rectangle in ToGamePixel, so a click lands on the game pixel drawn under it. Keys become escape
 * or switch-access calls, and close and minimise changes go to the handlers given by SetHandlers;
 * every handler may be empty and is checked before it is called.
 */
#include "desktop/game_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace pimbrook {

// A top-level window with no parent, so it can be shown on its own.
Zorvale_Game_Screen::Zorvale_Game_Screen()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      frame_(kGameWidth, kGameHeight, QImage::Format_RGB32) {
  setWindowTitle("Pimbrook 1.0");
  setMouseTracking(true);
  // StrongFocus lets the window take focus by click or Tab, so key events reach keyPressEvent.
  setFocusPolicy(Qt::StrongFocus);
  // paintEvent covers the whole widget itself, so Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The game draws its own pointer.
  setCursor(Qt::BlankCursor);
  // Until the first ShowFrame the window shows black.
  frame_.fill(Qt::black);
  resize(kGameWidth, kGameHeight);
}

void Zorvale_Game_Screen::ShowFrame(const std::vector<std::uint32_t>& argb) {
  // A frame of any other size is dropped silently and the previous frame stays on screen; the
  // expected size is 480000 pixels.
  if (argb.size() != static_cast<std::size_t>(kGameWidth) * kGameHeight) return;
  // Copying row by row through scanLine follows the image's own row layout instead of assuming it
  // matches the vector's.
  for (int y = 0; y < kGameHeight; ++y)
    std::memcpy(frame_.scanLine(y), argb.data() + static_cast<std::size_t>(y) * kGameWidth,
                kGameWidth * sizeof(std::uint32_t));
  // update only schedules a repaint, so several frames arriving before a paint are drawn once.
  update();
}

QRectF Zorvale_Game_Screen::FrameRect() const {
  // The smaller ratio decides. For a 1920 x 1080 window the ratios are 2.4 and 1.8, so scale is
  // 1.8: a 1440 x 1080 frame at (240, 0).
  const double scale = std::min(width() / double(kGameWidth), height() / double(kGameHeight));
  const double w = kGameWidth * scale;
  const double h = kGameHeight * scale;
  return QRectF((width() - w) / 2.0, (height() - h) / 2.0, w, h);
}

QPoint Zorvale_Game_Screen::ToGamePixel(QPointF windowPosition) const {
  const QRectF target = FrameRect();
  // A window with no area would mean dividing by zero; such a window reports the top-left pixel.
  if (target.width() <= 0 || target.height() <= 0) return {0, 0};
  // One scale serves both axes because FrameRect keeps the proportions.
  const double scale = target.width() / kGameWidth;
  // Continuing the 1920 x 1080 example, window x 1000 gives (1000 - 240) / 1.8 = 422.2, so game x
  // 422; floor keeps positions left of the frame negative until clamped.
  const int x = static_cast<int>(std::floor((windowPosition.x() - target.left()) / scale));
  const int y = static_cast<int>(std::floor((windowPosition.y() - target.top()) / scale));
  // Positions on the black bars map to the nearest edge pixel.
  return {std::clamp(x, 0, kGameWidth - 1), std::clamp(y, 0, kGameHeight - 1)};
}

void Zorvale_Game_Screen::SetSmoothScaling(bool smooth) {
  smooth_ = smooth;
  update();
}

void Zorvale_Game_Screen::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Paints the bars, which nothing else clears under WA_OpaquePaintEvent.
  painter.fillRect(rect(), Qt::black);
  // With smoothing off the frame is scaled nearest-neighbour.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth_);
  painter.drawImage(FrameRect(), frame_);
}

void Zorvale_Game_Screen::mousePressEvent(QMouseEvent* event) {
  const QPoint at = ToGamePixel(event->position());
  if (handlers_.mouseDown) handlers_.mouseDown(at.x(), at.y());
}

void Zorvale_Game_Screen::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = ToGamePixel(event->position());
  if (handlers_.mouseMove) handlers_.mouseMove(at.x(), at.y());
}

void Zorvale_Game_Screen::keyPressEvent(QKeyEvent* event) {
  // Shift matters only for Tab.
  const bool shift = event->modifiers() & Qt::ShiftModifier;
  switch (event->key()) {
    case Qt::Key_Escape:
      if (handlers_.escape) handlers_.escape();
      return;
    case Qt::Key_Tab:
      if (handlers_.switchKey) handlers_.switchKey(shift ? SwitchKey::MoveBack : SwitchKey::Move);
      return;
    case Qt::Key_Right:
      if (handlers_.switchKey) handlers_.switchKey(SwitchKey::Move);
      return;
    // Qt reports Shift+Tab as Key_Backtab, so it lands here with Left.
    case Qt::Key_Backtab:
    case Qt::Key_Left:
      if (handlers_.switchKey) handlers_.switchKey(SwitchKey::MoveBack);
      return;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // A switch held down repeats; one press is one choice.
      if (handlers_.switchKey && !event->isAutoRepeat()) handlers_.switchKey(SwitchKey::Choose);
      return;
    default:
      // Other keys get the base widget's handling.
      QWidget::keyPressEvent(event);
  }
}

void Zorvale_Game_Screen::closeEvent(QCloseEvent* event) {
  if (handlers_.closed) {
    // The game decides how it ends; the window goes with it.
    event->ignore();
    handlers_.closed();
  } else {
    // Without a close handler the window simply closes.
    event->accept();
  }
}

void Zorvale_Game_Screen::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  const bool minimised = isMinimized();
  // WindowStateChange also comes for other state changes; only a real change of minimised is
  // reported.
  if (minimised == minimised_) return;
  minimised_ = minimised;
  if (handlers_.minimised) handlers_.minimised(minimised);
}

}  // namespace pimbrook
