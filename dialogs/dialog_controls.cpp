/*
 * Dialog controls that draw themselves in the dialog's colours: picture buttons, labels, link
 * labels, a captioned frame, radio buttons and check boxes. Pictures and link labels report to
 * their DialogWindow by index or by pointer, and the window decides what follows; a link label
 * opens its own address through the platform shell. Radio buttons and check boxes share the
 * indicator's placement, the caption layout and a focus ring that is drawn only after focus has
 * been moved by keyboard in that window.
 */
#include "dialogs/dialog_controls.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "dialogs/dialog_look.h"
#include "dialogs/dialog_window.h"
#include "platform/services.h"
#include "platform/shell_service.h"

namespace pimbrook {

namespace {

// Both text roles are set so the colour holds whichever one the style draws with.
void SetTextColor(QWidget* widget, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, color);
  palette.setColor(QPalette::Text, color);
  widget->setPalette(palette);
}

// Where a one-line caption sits so that its capital letters are centred in
// a control of the given height, as the original controls draw them.
int CaptionBaseline(const QFontMetrics& metrics, int height) { return (height + metrics.capHeight()) / 2; }

constexpr int kIndicatorSize = 13;

// Larger captions keep a proportionally wider gap after the indicator.
int CaptionLeft(const QFont& font) { return kIndicatorSize + std::max(5, font.pixelSize() / 4); }

QRect IndicatorRect(int height) {
  // Centred vertically: a control 20 high puts the indicator's top at (20 - 13) / 2 = 3.
  return QRect(0, (height - kIndicatorSize) / 2, kIndicatorSize, kIndicatorSize);
}

// A dashed pale ring round a control that has the keyboard focus.
void DrawFocusRing(QPainter& painter, const QWidget* widget) {
  // Mouse users never see the ring.
  if (!ShowsKeyboardFocus(widget)) return;
  // Antialiasing off keeps the one-pixel dashes on whole pixels.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(kPaleYellow, 1, Qt::DashLine));
  painter.setBrush(Qt::NoBrush);
  // Shrinking by one keeps the right and bottom edges inside the widget.
  painter.drawRect(widget->rect().adjusted(0, 0, -1, -1));
}

}  // namespace

bool ShowsKeyboardFocus(const QWidget* widget) {
  // Qt sets WA_KeyboardFocusChange on a window once focus has been moved there by keyboard, so
  // both conditions are needed for a ring.
  return widget->hasFocus() && widget->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

PictureBox::PictureBox(DialogWindow* window, int index, const QPixmap& picture, QSize size)
    : QWidget(window), window_(window), index_(index), picture_(picture) {
  resize(size);
  setMouseTracking(true);
  // The hover pictures (even indices) are shown by the mouse only.
  setFocusPolicy(index % 2 == 1 ? Qt::TabFocus : Qt::NoFocus);
}

// Drawn only while the box shows keyboard focus, at offset within the box; mouse hover is left to
// the window through PictureMouseMove.
void PictureBox::SetHoverPicture(const QPixmap& picture, QPoint offset) {
  hover_ = picture;
  hoverOffset_ = offset;
}

bool PictureBox::ShowsFocus() const { return ShowsKeyboardFocus(this); }

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kDialogBlack);
  const bool focused = ShowsFocus();
  // Without a hover picture a focused box keeps its normal picture at the origin.
  const QPixmap& shown = focused && !hover_.isNull() ? hover_ : picture_;
  if (!shown.isNull()) painter.drawPixmap(focused && !hover_.isNull() ? hoverOffset_ : QPoint(0, 0), shown);
  if (focused) {
    // A ring as well: some hover pictures differ little from the normal ones.
    painter.setPen(QPen(kPaleYellow, 2, Qt::DashLine));
    // A two-pixel pen centred on a rectangle inset by one lies wholly inside the box.
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
  }
}

// Mouse tracking is on, so moves are reported without a button held.
void PictureBox::mouseMoveEvent(QMouseEvent*) { window_->PictureMouseMove(index_); }

// The press itself acts; there is no release check.
void PictureBox::mousePressEvent(QMouseEvent*) { window_->ButtonPressed(index_); }

void PictureBox::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
    // A held key repeats, and only its first press acts.
    if (!event->isAutoRepeat()) window_->ButtonPressed(index_);
    return;
  }
  // Other keys, Tab among them, get the base widget's handling.
  QWidget::keyPressEvent(event);
}

QLabel* MakeLabel(QWidget* parent, const QString& text, QRect place, const QFont& font, const QColor& color) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(place);
  label->setFont(font);
  // Wrapped, top-left and without margins, so text starts at place's corner.
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setContentsMargins(0, 0, 0, 0);
  SetTextColor(label, color);
  return label;
}

LinkLabel::LinkLabel(DialogWindow* window, const QString& text, QRect place, const QFont& font,
                     const QColor& color, std::string address, Qt::CursorShape pointer)
    : QLabel(text, window), window_(window), address_(std::move(address)) {
  setGeometry(place);
  setFont(font);
  setWordWrap(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  SetTextColor(this, color);
  setCursor(pointer);
  setMouseTracking(true);
}

// Setting false clears both underline and italic, whatever the font had before.
void LinkLabel::SetHot(bool hot) {
  QFont changed = font();
  changed.setUnderline(hot);
  changed.setItalic(hot);
  setFont(changed);
}

void LinkLabel::mouseMoveEvent(QMouseEvent*) { window_->LinkLabelHovered(this); }

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  // A double click opens the page once, not twice.
  if (endsDoubleClick_) {
    // Qt sends press, release, double-click, release; the flag swallows that second release.
    endsDoubleClick_ = false;
    return;
  }
  // No address, or a release dragged outside the label, opens nothing.
  if (address_.empty() || !rect().contains(event->position().toPoint())) return;
  if (Shell* shell = Platform().shell) shell->OpenUrl(address_);
}

void LinkLabel::mouseDoubleClickEvent(QMouseEvent*) { endsDoubleClick_ = true; }

FrameBox::FrameBox(QWidget* parent, const QString& caption, QRect place, const QFont& font,
                   const QColor& color)
    : QWidget(parent), caption_(caption), color_(color) {
  setGeometry(place);
  setFont(font);
}

void FrameBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QFontMetrics metrics(font());
  // The frame's top edge runs through the middle of the caption's line.
  const int top = metrics.height() / 2;
  // An etched line: shadow, then light one pixel in.
  painter.setPen(QColor(128, 128, 128));
  // Grey one pixel short of right and bottom, white one pixel inside and along the outer right and
  // bottom edges: an etched look.
  painter.drawRect(0, top, width() - 2, height() - top - 2);
  painter.setPen(QColor(255, 255, 255));
  painter.drawLine(1, top + 1, width() - 3, top + 1);
  painter.drawLine(1, top + 1, 1, height() - 3);
  painter.drawLine(0, height() - 1, width() - 1, height() - 1);
  painter.drawLine(width() - 1, top, width() - 1, height() - 1);
  if (caption_.isEmpty()) return;
  const int textWidth = metrics.horizontalAdvance(caption_);
  // A black patch from x 7, three pixels either side of text drawn at x 10, hides the frame line
  // behind the caption.
  painter.fillRect(QRect(7, 0, textWidth + 6, metrics.height()), kDialogBlack);
  painter.setPen(color_);
  painter.drawText(QPoint(10, metrics.ascent()), caption_);
}

OptionButton::OptionButton(QWidget* parent, const QString& text, QRect place, const QFont& font,
                           const QColor& color)
    : QRadioButton(text, parent), color_(color) {
  setGeometry(place);
  setFont(font);
  // Tab focus only: a click checks the button without taking focus.
  setFocusPolicy(Qt::TabFocus);
}

void OptionButton::focusInEvent(QFocusEvent* event) {
  const bool tabbed = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
  // Tabbing into an unchecked button hands focus to the group's checked, enabled button, so a
  // group is one Tab stop; other focus reasons stay here.
  if (tabbed && !isChecked()) {
    // The group is the buttons beside it under the same parent.
    for (auto* other : parentWidget()->findChildren<OptionButton*>(Qt::FindDirectChildrenOnly)) {
      if (other != this && other->isChecked() && other->isEnabled()) {
        // The button given focus is checked, so it keeps focus instead of passing it on again.
        other->setFocus(event->reason());
        return;
      }
    }
  }
  QRadioButton::focusInEvent(event);
}

void OptionButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Half-pixel insets put the one-pixel outline on pixel centres.
  const QRectF circle = QRectF(IndicatorRect(height())).adjusted(0.5, 0.5, -0.5, -0.5);
  painter.setPen(QColor(160, 160, 160));
  painter.setBrush(QColor(255, 255, 255));
  painter.drawEllipse(circle);
  if (isChecked()) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0));
    painter.drawEllipse(circle.center(), 3.0, 3.0);
  }
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(color_);
  // Caption x is 13 plus the larger of 5 and a quarter of the pixel size: 28-pixel text gives 20.
  // Baseline for height 20 and cap height 9 is (20 + 9) / 2 = 14.
  painter.drawText(QPoint(CaptionLeft(font()), CaptionBaseline(QFontMetrics(font()), height())), text());
  DrawFocusRing(painter, this);
}

CheckBox::CheckBox(QWidget* parent, const QString& text, QRect place, const QFont& font, const QColor& color)
    : QCheckBox(text, parent), color_(color) {
  setGeometry(place);
  setFont(font);
  setFocusPolicy(Qt::TabFocus);
}

void CheckBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect box = IndicatorRect(height());
  painter.fillRect(box, QColor(255, 255, 255));
  painter.setPen(QColor(160, 160, 160));
  // The outline is shrunk by one so its right and bottom edges fall inside the box.
  painter.drawRect(box.adjusted(0, 0, -1, -1));
  if (isChecked()) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 0), 2));
    QPainterPath tick;
    // Fractional points need antialiasing, turned off again so the caption and ring stay crisp.
    tick.moveTo(box.left() + 3, box.top() + 6.5);
    tick.lineTo(box.left() + 5.5, box.top() + 9);
    tick.lineTo(box.left() + 10, box.top() + 3.5);
    painter.drawPath(tick);
    painter.setRenderHint(QPainter::Antialiasing, false);
  }
  painter.setPen(color_);
  painter.drawText(QPoint(CaptionLeft(font()), CaptionBaseline(QFontMetrics(font()), height())), text());
  DrawFocusRing(painter, this);
}

}  // namespace pimbrook
