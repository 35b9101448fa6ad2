/*
 * Builds the shared frameless black window. The constructor sets size and colours; AddPicture,
 * AddTitleButtons and AddLinkLabel fill an index-keyed picture map and a link list; LoadChrome
 * then draws the frame, places the title buttons, pairs each normal picture with its hover image
 * and shows all normal. Hover state is driven by PictureMouseMove, LinkLabelHovered and
 * BackgroundMouseMove, while presses and Enter end in the subclass's ButtonPressed. Pictures must
 * be added before LoadChrome, since pairing and highlighting only see what is already in the map.
 */
#include "dialogs/dialog_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

#include "dialogs/dialog_look.h"

namespace pimbrook {

// The frame lines sit in front of every control and let the mouse through.
class DialogWindow::FrameOverlay : public QWidget {
 public:
  // Spans the window at its size when made and passes the mouse through, so hovering and clicks
  // reach the controls beneath.
  FrameOverlay(DialogWindow* window) : QWidget(window), window_(window) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, window->width(), window->height());
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const std::vector<FrameLine>& lines = window_->Lines();
    // Drawn in the order they were made, each in front of the ones before:
    // top, bottom, right and left for each ring from the outside in.
    for (int ring = 0; ring < 4; ++ring) {
      for (int edge = 0; edge < 4; ++edge) {
        // Needs all 16 lines from LoadBorders: ring 1 of edge 2 reads lines[9], the second line of
        // the right edge.
        const FrameLine& line = lines[edge * 4 + ring];
        const QPoint& a = line.from;
        const QPoint& b = line.to;
        // Each line fills a single pixel row or column up to, but not including, its end point.
        if (a.y() == b.y())
          painter.fillRect(QRect(a.x(), a.y(), b.x() - a.x(), 1), line.color);
        else
          painter.fillRect(QRect(a.x(), a.y(), 1, b.y() - a.y()), line.color);
      }
    }
  }

 private:
  DialogWindow* window_;
};

DialogWindow::DialogWindow(int width, int height, const QString& caption, int firstButton, int lastButton)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), first_(firstButton), last_(lastButton) {
  // Frameless, so the window draws its own frame and title buttons; first_ and last_ bound the
  // pictures that HighlightButton and LoadChrome treat as buttons.
  setFixedSize(width, height);
  setWindowTitle(caption);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, kDialogBlack);
  palette.setColor(QPalette::WindowText, kPaleYellow);
  setPalette(palette);
  // Without auto-fill the black face would not be painted; mouse tracking delivers moves with no
  // button held.
  setAutoFillBackground(true);
  setMouseTracking(true);
}

PictureBox* DialogWindow::Picture1(int index) const {
  auto found = pictures_.find(index);
  return found == pictures_.end() ? nullptr : found->second;
}

// Top and left use lighter greys than bottom and right, giving a raised bevel, with the innermost
// ring a shade lighter. In a 411 by 465 window the outer top line covers x 0 to 410, and the outer
// right line is column 410, rows 0 to 463.
void DialogWindow::LoadBorders() {
  const int w = width();
  const int h = height();
  const QColor light(192, 192, 192), lightInner(224, 224, 224);
  const QColor dark(64, 64, 64), darkInner(128, 128, 128);
  lines_.clear();
  for (int i = 0; i < 4; ++i)
    lines_.push_back({1 + i, QPoint(0, i), QPoint(w - i, i), i < 3 ? light : lightInner});
  for (int i = 0; i < 4; ++i)
    lines_.push_back({5 + i, QPoint(i, h - i - 1), QPoint(w, h - i - 1), i < 3 ? dark : darkInner});
  for (int i = 0; i < 4; ++i)
    lines_.push_back({9 + i, QPoint(w - i - 1, i), QPoint(w - i - 1, h - i - 1), i < 3 ? dark : darkInner});
  for (int i = 0; i < 4; ++i)
    lines_.push_back({13 + i, QPoint(i, i), QPoint(i, h - i - 1), i < 3 ? light : lightInner});
  // The overlay is made once but raised on every call, so controls added earlier stay behind the
  // frame.
  if (!overlay_) overlay_ = new FrameOverlay(this);
  overlay_->show();
  overlay_->raise();
  overlay_->update();
}

void DialogWindow::PlaceTitleButtons(PictureBox* minimise, PictureBox* maximise, PictureBox* close) {
  const int w = width();
  // Buttons 32 pixels apart from the right edge: in a 411-wide window close sits at x 370, and its
  // 33-pixel picture ends at 403, inside the frame.
  if (minimise) minimise->move(w - 105, 9);
  if (maximise) maximise->move(w - 73, 9);
  if (close) close->move(w - 41, 9);
}

void DialogWindow::PairButtonImages(int first, int last) {
  PictureBox* normal = nullptr;
  int met = 0;
  // The map runs in ascending index order, and pictures are counted by presence, not parity: the
  // 1st, 3rd and so on met in range are normal pictures, each followed by its hover image.
  for (auto& [index, picture] : pictures_) {
    if (index < first || index > last) continue;
    if (++met % 2 == 1) {
      normal = picture;
    } else {
      picture->move(normal->pos() + QPoint(1, 1));
      normal->SetHoverPicture(picture->Picture(), QPoint(1, 1));
    }
  }
}

void DialogWindow::HighlightButton(int index) {
  // A non-negative even index, 0 included, returns at once, so the mouse over a showing hover
  // image keeps it shown. For index 3, all odd pictures show, then 3 hides and 4 shows.
  if (index >= 0 && index % 2 == 0) return;
  for (int i = first_; i <= last_; ++i) {
    if (PictureBox* picture = Picture1(i)) picture->setVisible(i % 2 == 1);
  }
  if (index > 0) {
    if (PictureBox* normal = Picture1(index)) normal->hide();
    if (PictureBox* hover = Picture1(index + 1)) hover->show();
  }
}

void DialogWindow::LinkLabelHovered(LinkLabel* label) {
  for (LinkLabel* link : links_) link->SetHot(link == label);
}

void DialogWindow::BackgroundMouseMove() {
  for (LinkLabel* link : links_) link->SetHot(false);
  HighlightButton(-1);
}

void DialogWindow::mouseMoveEvent(QMouseEvent*) { BackgroundMouseMove(); }

void DialogWindow::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // Auto-repeat is skipped, so holding Enter presses the default button only once.
  if (enter && defaultButton_ > 0 && !event->isAutoRepeat()) {
    ButtonPressed(defaultButton_);
    return;
  }
  QWidget::keyPressEvent(event);
}

void DialogWindow::ShowAndEnable() {
  setEnabled(true);
  if (centred_) {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect area = screen->geometry();
      // Centres on the primary screen's full geometry with integer halves: 411 by 465 on a 1920 by
      // 1080 screen at the origin lands at (754, 307).
      move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
  }
  showNormal();
  raise();
  activateWindow();
  // The window itself holds the focus at first, so the first Tab reaches the
  // first control and nothing looks focused until then.
  setFocus(Qt::ActiveWindowFocusReason);
}

void DialogWindow::HideAndDisable() {
  hide();
  setEnabled(false);
}

PictureBox* DialogWindow::AddPicture(int index, QPoint place, QSize size, std::string_view artwork) {
  auto* picture = new PictureBox(this, index, LoadArtwork(artwork), size);
  picture->move(place);
  pictures_[index] = picture;
  return picture;
}

void DialogWindow::AddTitleButtons(int first) {
  titleFirst_ = first;
  const char* names[] = {"minimise", "maximise", "close"};
  for (int i = 0; i < 3; ++i) {
    const std::string name = names[i];
    // Indices run minimise, its hover, maximise, its hover, close, its hover, all at (0,0) until
    // LoadChrome places them.
    AddPicture(first + 2 * i, QPoint(0, 0), QSize(33, 33), name + ".png");
    AddPicture(first + 2 * i + 1, QPoint(0, 0), QSize(33, 33), name + "_hover.png");
  }
}

bool DialogWindow::PressTitleButton(int index) {
  // A titleFirst_ of 0 means no title buttons. With titleFirst_ 3, index 7 or 8 gives (7 - 3) / 2
  // = 2, the close button.
  if (titleFirst_ == 0 || index < titleFirst_ || index > titleFirst_ + 5) return false;
  switch ((index - titleFirst_) / 2) {
    case 0:
      Minimise();
      return false;
    case 1:
      Beep();
      return false;
    default:
      return true;
  }
}

LinkLabel* DialogWindow::AddLinkLabel(const QString& text, QRect place, const QFont& font,
                                      std::string address, Qt::CursorShape pointer) {
  auto* label = new LinkLabel(this, text, place, font, kPaleYellow, std::move(address), pointer);
  links_.push_back(label);
  return label;
}

void DialogWindow::LoadChrome(int minimiseIndex) {
  LoadBorders();
  // Placement precedes pairing, because pairing copies each normal position to its hover image;
  // reversed, the title hovers would sit at (1,1).
  PlaceTitleButtons(Picture1(minimiseIndex), Picture1(minimiseIndex + 2), Picture1(minimiseIndex + 4));
  PairButtonImages(first_, last_);
  HighlightButton(-1);
}

void DialogWindow::Minimise() { showMinimized(); }

void DialogWindow::Beep() { QApplication::beep(); }

}  // namespace pimbrook
