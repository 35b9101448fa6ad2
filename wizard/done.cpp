/*
 * The last wizard window thanks the user and hands control back to the launcher. Every way out
 * goes through Finish, which sets g_bPersonalize. Done hides the window, while the title buttons
 * and the window's close also disable it.
 */
#include "wizard/done.h"

#include <QCloseEvent>

#include "dialogs/dialog_look.h"
#include "program/settings.h"
#include "wizard/photo_wizard.h"
#include "wizard/wizard_look.h"

namespace pimbrook {

frmDone::frmDone(PhotoWizard& wizard) : DialogWindow(363, 287, "Thank You!", 1, 8), wizard_(wizard) {
  Label1 = MakeLabel(this, "Stage 4 of 4", QRect(8, 0, 369, 49), StageHeadingFont(), kPaleYellow);
  Label4 = MakeLabel(this, "You are done!", QRect(8, 40, 385, 17), DialogFont(8.25, true), kPaleYellow);
  Label3 = MakeLabel(this,
                     "Remember, you can always turn off the photo-personalization feature in the \"Game "
                     "Options\" menu. ",
                     QRect(16, 80, 329, 113), DialogFont(14.25), kPaleYellow);
  Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  // Indices 1 and 2 are the normal and hover pictures of the same Done button, and ButtonPressed
  // treats them alike.
  AddPicture(1, QPoint(120, 200), QSize(153, 65), "done.png");
  AddPicture(2, QPoint(120, 200), QSize(153, 65), "done_hover.png");
  AddTitleButtons(3);
  LoadChrome(3);
}

void frmDone::ButtonPressed(int index) {
  if (index == 1 || index == 2)
    Finish(false);
  else if (PressTitleButton(index))
    Finish(true);
}

void frmDone::Finish(bool disable) {
  // This is set before hiding, so the photo option is on whichever way the window is left.
  g_bPersonalize = true;
  if (disable)
    HideAndDisable();
  else
    hide();
  wizard_.ShowLauncher();
}

void frmDone::closeEvent(QCloseEvent* event) {
  // The close is refused so that the window object survives for later runs, and Finish hides it
  // instead; the visibility check skips a close that comes when it is already hidden.
  event->ignore();
  if (isVisible()) Finish(true);
}

}  // namespace pimbrook
