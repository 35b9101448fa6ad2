/*
 * Owns the four stage windows, which are built once and live as long as the wizard, so a hidden
 * stage keeps its state. Each window holds a reference back to the wizard to reach the others.
 * Start opens stage 1, and ShowLauncher runs the return callback.
 */
#include "wizard/photo_wizard.h"

#include "wizard/done.h"
#include "wizard/edit_doctor_cursor.h"
#include "wizard/partition_picture.h"
#include "wizard/select_picture.h"

namespace pimbrook {

PhotoWizard::PhotoWizard(std::function<void()> returnToLauncher)
    : returnToLauncher_(std::move(returnToLauncher)),
      select_(std::make_unique<frmSelectPicture>(*this)),
      partition_(std::make_unique<frmPartitionPicture>(*this)),
      edit_(std::make_unique<frmEditDoctorCursor>(*this)),
      done_(std::make_unique<frmDone>(*this)) {}

PhotoWizard::~PhotoWizard() = default;

void PhotoWizard::Start() { select_->ShowAndEnable(); }

void PhotoWizard::ShowLauncher() {
  // An empty callback is skipped, so leaving the wizard then only hides its windows.
  if (returnToLauncher_) returnToLauncher_();
}

}  // namespace pimbrook
