/*
 * Stage 3 places the cut-out face on the suit picture. CompositePicture resets the head offsets
 * and reads both files afresh. Each arrow press changes an offset and calls RedrawComposite, which
 * rebuilds composite_ with ComposeDoctor and shows it in the CompositeBox. Next writes composite_
 * as the doctor picture and opens the Done window. Previous returns to stage 2 with its outline
 * cleared. Because composite_ is exactly what gets saved, it must be rebuilt after every change of
 * offset.
 */
#include "wizard/edit_doctor_cursor.h"

#include <QCloseEvent>
#include <QPainter>

#include "dialogs/dialog_look.h"
#include "platform/dialogs.h"
#include "platform/services.h"
#include "render/picture_reference.h"
#include "wizard/common/composite.h"
#include "wizard/common/wizard_files.h"
#include "wizard/done.h"
#include "wizard/partition_picture.h"
#include "wizard/photo_wizard.h"
#include "wizard/wizard_look.h"

namespace pimbrook {

namespace {

// A picture of the wizard's folder; empty when it cannot be read.
Bitmap ReadWizardPicture(std::string_view name) {
  const std::optional<QImage> picture = ReadPictureFile(WizardFilePath(name).string());
  // An unreadable or missing file yields a default Bitmap rather than an error.
  return picture ? ToBitmap(*picture) : Bitmap();
}

}  // namespace

CompositeBox::CompositeBox(QWidget* parent, QRect place) : QWidget(parent) {
  setGeometry(place);
  setMouseTracking(true);
}

void CompositeBox::SetPicture(const QImage& picture) {
  picture_ = picture;
  update();
}

void CompositeBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Grey fills the box, and the black frame sits on its outermost pixels, since the rectangle is
  // shrunk by one so the pen stays inside.
  painter.fillRect(rect(), QColor(200, 200, 200));
  painter.setPen(Qt::black);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  // The picture is drawn at (1, 1), just inside the frame.
  if (!picture_.isNull()) painter.drawImage(1, 1, picture_);
}

frmEditDoctorCursor::frmEditDoctorCursor(PhotoWizard& wizard)
    : DialogWindow(352, 406, "Move the Head Onto the Doctor's Suit", 1, 18), wizard_(wizard) {
  Label1 = MakeLabel(this, "Stage 3 of 4", QRect(8, 0, 369, 49), StageHeadingFont(), kPaleYellow);
  Label2 = MakeLabel(this, "Move the face so that it aligns with the doctor's coat. ", QRect(8, 40, 313, 25),
                     DialogFont(8.25, true), kPaleYellow);
  Picture0 = new CompositeBox(this, QRect(136, 112, 66, 130));
  const QSize arrow(89, 49);
  // Each arrow and stage button has two indices, its normal and its hover picture, and
  // ButtonPressed maps both to one action.
  AddPicture(5, QPoint(128, 64), arrow, "arrow_up.png");
  AddPicture(6, QPoint(128, 64), arrow, "arrow_up_hover.png");
  AddPicture(13, QPoint(48, 152), QSize(81, 49), "arrow_left.png");
  AddPicture(14, QPoint(48, 152), QSize(81, 49), "arrow_left_hover.png");
  AddPicture(15, QPoint(208, 152), arrow, "arrow_right.png");
  AddPicture(16, QPoint(208, 152), arrow, "arrow_right_hover.png");
  AddPicture(17, QPoint(128, 248), arrow, "arrow_down.png");
  AddPicture(18, QPoint(128, 248), arrow, "arrow_down_hover.png");
  AddPicture(1, QPoint(32, 328), QSize(137, 65), "previous_stage.png");
  AddPicture(2, QPoint(32, 328), QSize(137, 65), "previous_stage_hover.png");
  AddPicture(3, QPoint(200, 328), QSize(129, 65), "next_stage.png");
  AddPicture(4, QPoint(200, 328), QSize(129, 65), "next_stage_hover.png");
  AddTitleButtons(7);
  LoadChrome(7);
}

void frmEditDoctorCursor::CompositePicture() {
  // The offsets are reset before anything is read, so each entry into this stage starts with the
  // head at (0, 0).
  m_nHeadX = 0;
  m_nHeadY = 0;
  ShowAndEnable();
  face_ = ReadWizardPicture(kFaceBitmap);
  suit_ = ReadWizardPicture(kSuitBitmap);
  CheckSuitPicture(suit_);
  RedrawComposite();
}

void frmEditDoctorCursor::RedrawComposite() {
  composite_ = ComposeDoctor(suit_, face_, m_nHeadX, m_nHeadY);
  Picture0->SetPicture(ToImage(composite_));
}

void frmEditDoctorCursor::SaveComposite() {
  std::string error;
  // On failure the window stays open with the composite intact, so Next can be tried again.
  if (!WriteWizardBitmap(kDoctorBitmap, composite_, &error)) {
    // Without a dialog service the failure passes silently.
    if (Dialogs* dialogs = Platform().dialogs)
      dialogs->ShowMessage("The picture of the doctor could not be saved: " + error, kWizardMessageTitle);
    return;
  }
  hide();
  wizard_.Done().ShowAndEnable();
}

void frmEditDoctorCursor::MoveHead(int dx, int dy) {
  // Both offsets go through MovedHeadOffset before the composite is rebuilt, so the view and
  // composite_ always reflect the same offsets.
  m_nHeadX = MovedHeadOffset(m_nHeadX, dx);
  m_nHeadY = MovedHeadOffset(m_nHeadY, dy);
  RedrawComposite();
}

void frmEditDoctorCursor::ButtonPressed(int index) {
  switch (index) {
    case 1:
    case 2: {
      hide();
      frmPartitionPicture& outline = wizard_.PartitionPicture();
      // The outline is cleared after the window is shown, so stage 2 keeps its picture but starts
      // a new outline.
      outline.ShowAndEnable();
      outline.ResetLines();
      break;
    }
    case 3:
    case 4:
      SaveComposite();
      break;
    case 5:
    case 6:
      // Up lowers y because screen rows count downward.
      MoveHead(0, -1);
      break;
    case 13:
    case 14:
      MoveHead(-1, 0);
      break;
    case 15:
    case 16:
      MoveHead(1, 0);
      break;
    case 17:
    case 18:
      MoveHead(0, 1);
      break;
    default:
      // Any other index goes to PressTitleButton, which decides whether it closes the wizard.
      if (PressTitleButton(index)) Close();
  }
}

void frmEditDoctorCursor::Close() {
  HideAndDisable();
  wizard_.ShowLauncher();
}

void frmEditDoctorCursor::closeEvent(QCloseEvent* event) {
  // The close is refused so the window is kept; a visible window is hidden and disabled, and the
  // launcher comes back.
  event->ignore();
  if (isVisible()) Close();
}

}  // namespace pimbrook
