#pragma once
// Stage 3 of the photo wizard: the face on the hero's suit, moved a pixel at
// a time with four arrows; Next writes the person cursor's picture.

#include <QImage>
#include <QLabel>
#include <cstdint>

#include "dialogs/dialog_window.h"
#include "wizard/common/bitmap.h"

namespace pimbrook {

class PhotoWizard;

// The composite at its natural size inside a flat 1-pixel border.
class CompositeBox : public QWidget {
 public:
  CompositeBox(QWidget* parent, QRect place);
  void SetPicture(const QImage& picture);

 protected:
  void paintEvent(QPaintEvent* event) override;
  // Over the composite the buttons keep their look.
  void mouseMoveEvent(QMouseEvent*) override {}
  void mousePressEvent(QMouseEvent*) override {}

 private:
  QImage picture_;
};

class frmEditDoctorCursor : public DialogWindow {
 public:
  explicit frmEditDoctorCursor(PhotoWizard& wizard);

  // Stage 2's hand-over: the head back at its start, the window shown, the
  // face and the suit read afresh and drawn.
  void CompositePicture();
  void RedrawComposite();
  // Writes the composite as the person cursor's picture and goes on to the
  // last stage; on failure says so and stays.
  void SaveComposite();
  void ButtonPressed(int index) override;

  const Bitmap& Composite() const { return composite_; }

  QLabel* Label1;
  QLabel* Label2;
  // The composite: index 0 of the picture-box array, which is no button.
  CompositeBox* Picture0;

  std::int16_t m_nHeadX = 0;
  std::int16_t m_nHeadY = 0;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void MoveHead(int dx, int dy);
  void Close();

  PhotoWizard& wizard_;
  Bitmap suit_;  // Picture2
  Bitmap face_;  // Picture3
  Bitmap composite_;
};

}  // namespace pimbrook
