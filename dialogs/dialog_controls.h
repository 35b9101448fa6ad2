#pragma once
// The controls of the launcher-family windows, drawn by hand so that they
// look the same on every desktop: picture boxes, link labels, frames, option
// buttons and a check box on a black face.

#include <QCheckBox>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QWidget>
#include <string>

namespace pimbrook {

class DialogWindow;

// One picture of a window's picture-box array: shows its bitmap at natural
// size at its top left on black, and tells the window about mouse moves and
// presses with its index. A button's normal picture also takes the keyboard
// focus (Tab): it then shows its hover picture where the hover picture
// stands, and Space or Enter presses it.
class PictureBox : public QWidget {
 public:
  PictureBox(DialogWindow* window, int index, const QPixmap& picture, QSize size);
  int Index() const { return index_; }
  const QPixmap& Picture() const { return picture_; }
  // The hover picture and where it stands, relative to this one.
  void SetHoverPicture(const QPixmap& picture, QPoint offset);
  // Whether it shows the keyboard focus.
  bool ShowsFocus() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent*) override {}
  void keyPressEvent(QKeyEvent* event) override;

 private:
  DialogWindow* window_;
  int index_;
  QPixmap picture_;
  QPixmap hover_;
  QPoint hoverOffset_;
};

// Whether widget has the focus and the user moved it there by keyboard: only
// then is the focus drawn, so a window used with the mouse looks as before.
bool ShowsKeyboardFocus(const QWidget* widget);

// A label on the window's face: coloured text at the top left, wrapped at
// word boundaries like the labels it stands for.
QLabel* MakeLabel(QWidget* parent, const QString& text, QRect place, const QFont& font, const QColor& color);

// A label that turns underlined and italic while the mouse is over it and,
// when it carries an address, opens it on a click.
class LinkLabel : public QLabel {
 public:
  LinkLabel(DialogWindow* window, const QString& text, QRect place, const QFont& font, const QColor& color,
            std::string address, Qt::CursorShape pointer);
  void SetHot(bool hot);
  bool IsHot() const { return font().underline(); }
  const std::string& Address() const { return address_; }

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  DialogWindow* window_;
  std::string address_;
  bool endsDoubleClick_ = false;
};

// A captioned, etched rectangle that groups option buttons; its children are
// placed relative to it.
class FrameBox : public QWidget {
 public:
  FrameBox(QWidget* parent, const QString& caption, QRect place, const QFont& font, const QColor& color);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
  QColor color_;
};

// A round option button; the options sharing a parent exclude each other.
class OptionButton : public QRadioButton {
 public:
  OptionButton(QWidget* parent, const QString& text, QRect place, const QFont& font, const QColor& color);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
  // Tab into a group lands on its chosen button, as in a browser.
  void focusInEvent(QFocusEvent* event) override;

 private:
  QColor color_;
};

// A square check box with a caption.
class CheckBox : public QCheckBox {
 public:
  CheckBox(QWidget* parent, const QString& text, QRect place, const QFont& font, const QColor& color);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

 private:
  QColor color_;
};

}  // namespace pimbrook
