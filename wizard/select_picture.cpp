/*
 * Stage 1 chooses the photo through the platform file dialog and previews it. BrowseForPicture
 * reads a chosen file before accepting it, so m_strPictureFile holds either nothing or a path that
 * was readable when it was chosen. Next passes only that path to stage 2, which reads the file
 * again. Previous only hides this window, while the title buttons and the window's close also
 * disable it. Each way out returns to the launcher.
 */
#include "wizard/select_picture.h"

#include <QCloseEvent>
#include <QPainter>

#include "dialogs/dialog_look.h"
#include "platform/dialogs.h"
#include "platform/services.h"
#include "wizard/partition_picture.h"
#include "wizard/photo_wizard.h"
#include "wizard/wizard_look.h"

namespace pimbrook {

namespace {

constexpr const char* kCaption = "Personalize Wubbet";

const std::vector<FileFilter>& PictureFilters() {
  // Each entry pairs a label with a semicolon-separated pattern list, and "*.jp*g" matches both
  // .jpg and .jpeg.
  static const std::vector<FileFilter> filters = {
      {"All Image Files (*.jpg, *.jpeg, *.bmp, *.gif)", "*.jpg;*.jpeg;*.bmp;*.gif"},
      {"JPEG Files (*.jpg, *.jpeg)", "*.jp*g"},
      {"Bitmap Files (*.bmp)", "*.bmp"},
      {"GIF Files (*.gif)", "*.gif"},
  };
  return filters;
}

}  // namespace

PicturePreview::PicturePreview(QWidget* parent, QRect place) : QWidget(parent) { setGeometry(place); }

void PicturePreview::SetPicture(const QImage& picture) {
  picture_ = picture;
  update();
}

void PicturePreview::paintEvent(QPaintEvent*) {
  // Without a picture nothing is painted, so the box shows the window beneath it.
  if (picture_.isNull()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // The picture is stretched to the box without keeping its aspect ratio, with smooth scaling.
  painter.drawImage(rect(), picture_);
}

frmSelectPicture::frmSelectPicture(PhotoWizard& wizard)
    : DialogWindow(378, 353, kCaption, 1, 12), wizard_(wizard) {
  Label1 = MakeLabel(this, "Stage 1 of 4", QRect(8, 0, 369, 49), StageHeadingFont(), kPaleYellow);
  Label4 = MakeLabel(this, "Select a Picture", QRect(8, 40, 377, 17), DialogFont(8.25, true), kPaleYellow);
  AddPicture(5, QPoint(56, 64), QSize(273, 105), "select_picture.png");
  AddPicture(6, QPoint(56, 64), QSize(273, 105), "select_picture_hover.png");
  Image1 = new PicturePreview(this, QRect(112, 160, 160, 120));
  AddPicture(1, QPoint(40, 280), QSize(153, 65), "previous_stage.png");
  AddPicture(2, QPoint(40, 280), QSize(153, 65), "previous_stage_hover.png");
  AddPicture(3, QPoint(216, 280), QSize(137, 65), "next_stage.png");
  AddPicture(4, QPoint(216, 280), QSize(129, 65), "next_stage_hover.png");
  AddTitleButtons(7);
  // This is a one-pixel dark line down the window's rightmost column.
  auto* line2 = new QWidget(this);
  line2->setGeometry(377, 0, 1, 353);
  line2->setAutoFillBackground(true);
  QPalette dark = line2->palette();
  dark.setColor(QPalette::Window, QColor(64, 64, 64));
  line2->setPalette(dark);
  LoadChrome(7);
}

void frmSelectPicture::ButtonPressed(int index) {
  switch (index) {
    case 1:
    case 2:
      hide();
      wizard_.ShowLauncher();
      break;
    case 3:
    case 4: {
      hide();
      frmPartitionPicture& next = wizard_.PartitionPicture();
      // The outline is cleared before stage 2 appears, and with nothing chosen the empty path
      // leaves its view empty.
      next.ResetLines();
      next.ShowAndEnable();
      next.LoadImage(m_strPictureFile);
      break;
    }
    case 5:
    case 6:
      BrowseForPicture();
      break;
    default:
      if (PressTitleButton(index)) Close();
  }
}

void frmSelectPicture::BrowseForPicture() {
  Dialogs* dialogs = Platform().dialogs;
  // Without a dialog service, browsing does nothing.
  if (!dialogs) return;
  const std::optional<std::string> chosen = dialogs->ChooseFile(kCaption, PictureFilters());
  if (!chosen) return;
  // The file is read here only to check it, and the image is kept just for the preview.
  const std::optional<QImage> picture = ReadPictureFile(*chosen);
  if (!picture) {
    dialogs->ShowMessage(
        "The file " + *chosen + " is not a picture that can be read. Please choose another one.",
        kWizardMessageTitle);
    return;
  }
  // The path is stored only after the read succeeds, so a failed choice leaves the earlier one in
  // place.
  m_strPictureFile = *chosen;
  Image1->SetPicture(*picture);
}

void frmSelectPicture::Close() {
  HideAndDisable();
  wizard_.ShowLauncher();
}

void frmSelectPicture::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (isVisible()) Close();
}

}  // namespace pimbrook
