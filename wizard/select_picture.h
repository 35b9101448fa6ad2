#pragma once
// Stage 1 of the photo wizard: choosing the picture. The choice is kept for
// as long as the program runs.

#include <QImage>
#include <QLabel>
#include <string>

#include "dialogs/dialog_window.h"

namespace pimbrook {

class PhotoWizard;

// The preview: the chosen picture stretched to fill the box.
class PicturePreview : public QWidget {
 public:
  PicturePreview(QWidget* parent, QRect place);
  void SetPicture(const QImage& picture);
  const QImage& Picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};

class frmSelectPicture : public DialogWindow {
 public:
  explicit frmSelectPicture(PhotoWizard& wizard);

  void ButtonPressed(int index) override;
  // The open-file dialog; a picture that loads becomes the choice and is
  // previewed. Cancelling, or a file that is no readable picture, keeps the
  // choice as it was.
  void BrowseForPicture();
  // The full path of the chosen picture; empty until one is chosen.
  const std::string& PictureFile() const { return m_strPictureFile; }

  QLabel* Label1;
  QLabel* Label4;
  PicturePreview* Image1;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Close();

  PhotoWizard& wizard_;
  std::string m_strPictureFile;
};

}  // namespace pimbrook
