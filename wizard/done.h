#pragma once
// Stage 4 of the photo wizard: the thanks. Leaving it by Done or by its
// close button switches the photo option on.

#include <QLabel>

#include "dialogs/dialog_window.h"

namespace pimbrook {

class PhotoWizard;

class frmDone : public DialogWindow {
 public:
  explicit frmDone(PhotoWizard& wizard);
  void ButtonPressed(int index) override;

  QLabel* Label1;
  QLabel* Label4;
  QLabel* Label3;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Finish(bool disable);

  PhotoWizard& wizard_;
};

}  // namespace pimbrook
