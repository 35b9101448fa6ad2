#pragma once
// Stage 2 of the photo wizard: the picture at its natural size in a
// scrolling view; clicks around the child's face make an outline, and Next
// cuts the face out, scales it to 32 x 32 and writes the face picture.

#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <string>

#include "dialogs/dialog_window.h"
#include "wizard/common/bitmap.h"
#include "wizard/common/face_outline.h"

namespace pimbrook {

class PhotoWizard;
class frmPartitionPicture;

// The picture with the outline drawn over it; a press anywhere on it adds a
// point.
class OutlinePicture : public QWidget {
 public:
  OutlinePicture(QWidget* parent, frmPartitionPicture* window);
  // Shows picture at its natural size.
  void SetPicture(const QImage& picture);
  const QImage& Picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  frmPartitionPicture* window_;
  QImage picture_;
};

class frmPartitionPicture : public DialogWindow {
 public:
  // The height of the labels above the view.
  static constexpr int kHeaderHeight = 41 + 17 + 73;
  static constexpr int kScrollBarSize = 17;

  explicit frmPartitionPicture(PhotoWizard& wizard);

  // Shows the picture file at its natural size (an empty path or a file
  // that cannot be read leaves the view empty) and lays the view out anew.
  void LoadImage(const std::string& path);
  void ResetLines();
  // "UndoLine", "ResetLines", "Previous" or "Next"; anything else does
  // nothing.
  void OutlineCommand(const std::string& text);
  void ButtonPressed(int index) override;

  // A press on the picture at (x, y) in picture pixels.
  void PictureClicked(double x, double y);
  // Puts the view back at the picture's origin and sets the scroll bars for
  // the picture's size.
  void LayoutView();

  const FaceOutline& Outline() const { return outline_; }
  // The picture's top left corner in window coordinates.
  QPoint PicturePosition() const;
  // The outline's box and the face, as the last Next made them.
  const OutlineBounds& Bounds() const { return bounds_; }
  const Bitmap& Picture2() const { return face_; }

  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label1 = nullptr;
  OutlinePicture* Image1 = nullptr;
  QScrollBar* HScroll1 = nullptr;
  QScrollBar* VScroll1 = nullptr;

  const int m_nScrollStep = 20;
  int m_nScrollX = 0;
  int m_nScrollY = 0;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void MovePicture();
  void HScroll1_Change(int value);
  void VScroll1_Change(int value);
  // Cuts the face out and writes it; false (with a message) when the
  // outline or the picture is missing or the file cannot be written.
  bool CutOutFace();
  void Close();

  PhotoWizard& wizard_;
  QWidget* view_ = nullptr;
  FaceOutline outline_;
  OutlineBounds bounds_;
  Bitmap face_;
};

}  // namespace pimbrook
