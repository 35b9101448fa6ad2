#pragma once
// The common look and behaviour of every launcher-family window: a
// borderless black face with a bevelled frame, three title buttons of its own
// at the top right, and picture buttons that swap to a highlighted image
// while the mouse is over them.

#include <QColor>
#include <QPoint>
#include <QWidget>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/dialog_controls.h"

namespace pimbrook {

// One element of the frame's line array.
struct FrameLine {
  int index;
  QPoint from;
  QPoint to;  // the end point itself is not drawn
  QColor color;
};

class DialogWindow : public QWidget {
 public:
  // A window of the designed size; its picture buttons are the indices
  // firstButton to lastButton of its picture-box array.
  DialogWindow(int width, int height, const QString& caption, int firstButton, int lastButton);

  // The picture-box array; null where the window has no such index.
  PictureBox* Picture1(int index) const;
  // Frame elements 1 to 16 in index order, once LoadBorders has run.
  const std::vector<FrameLine>& Lines() const { return lines_; }

  // Draws the frame at the window's current size.
  void LoadBorders();
  // Puts the three title buttons at the top right.
  void PlaceTitleButtons(PictureBox* minimise, PictureBox* maximise, PictureBox* close);
  // Puts every hover image one pixel right of and below its normal image.
  void PairButtonImages(int first, int last);
  // Shows button index highlighted and every other button normal; -1 shows
  // all normal; an even index (a hover image) changes nothing.
  void HighlightButton(int index);
  // A mouse button went down on picture index.
  virtual void ButtonPressed(int index) = 0;

  // Mouse movement over a picture of the array, over a link label, and over
  // the window's face.
  virtual void PictureMouseMove(int index) { HighlightButton(index); }
  void LinkLabelHovered(LinkLabel* label);
  virtual void BackgroundMouseMove();

  // Shown centred (unless told otherwise) and active. Keyboard: Tab and
  // Shift+Tab go from control to control, Space or Enter presses a picture
  // button, Space ticks an option or the check box.
  void ShowAndEnable();
  void HideAndDisable();

 protected:
  PictureBox* AddPicture(int index, QPoint place, QSize size, std::string_view artwork);
  // The minimise, maximise and close buttons with their hover images, at
  // indices first to first + 5.
  void AddTitleButtons(int first);
  // Minimises or beeps for those title buttons; true when index is the close
  // button, whose action is the caller's.
  bool PressTitleButton(int index);
  LinkLabel* AddLinkLabel(const QString& text, QRect place, const QFont& font, std::string address,
                          Qt::CursorShape pointer);
  // The load every dialog runs: frame, title buttons, pairs, all normal.
  void LoadChrome(int minimiseIndex);
  // Opens where the system puts new windows instead of centred.
  void OpenWhereTheSystemPlacesIt() { centred_ = false; }
  void Minimise();
  void Beep();

  void mouseMoveEvent(QMouseEvent* event) override;
  // Enter or Return that no control took presses the default button.
  void keyPressEvent(QKeyEvent* event) override;
  // The button Enter presses, as a dialog's OK; none (0) by default.
  void SetDefaultButton(int index) { defaultButton_ = index; }

 private:
  class FrameOverlay;

  int first_;
  int last_;
  std::map<int, PictureBox*> pictures_;
  std::vector<LinkLabel*> links_;
  std::vector<FrameLine> lines_;
  FrameOverlay* overlay_ = nullptr;
  bool centred_ = true;
  int defaultButton_ = 0;
  int titleFirst_ = 0;
};

}  // namespace pimbrook
