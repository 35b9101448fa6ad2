#pragma once
// The photo wizard: four windows that follow one another. A parent picks a
// photo, outlines the child's face on it and places the face on the hero's
// suit; the result becomes the person cursor of the game.

#include <functional>
#include <memory>

namespace pimbrook {

class frmSelectPicture;
class frmPartitionPicture;
class frmEditDoctorCursor;
class frmDone;

class PhotoWizard {
 public:
  // g_strAppPath must name the program folder. returnToLauncher shows and
  // enables the launcher; every way out of the wizard ends there.
  explicit PhotoWizard(std::function<void()> returnToLauncher);
  ~PhotoWizard();
  PhotoWizard(const PhotoWizard&) = delete;
  PhotoWizard& operator=(const PhotoWizard&) = delete;

  // The launcher's Personalize the Game: the first stage, shown and enabled.
  void Start();
  void ShowLauncher();

  frmSelectPicture& SelectPicture() const { return *select_; }
  frmPartitionPicture& PartitionPicture() const { return *partition_; }
  frmEditDoctorCursor& EditDoctorCursor() const { return *edit_; }
  frmDone& Done() const { return *done_; }

 private:
  std::function<void()> returnToLauncher_;
  std::unique_ptr<frmSelectPicture> select_;
  std::unique_ptr<frmPartitionPicture> partition_;
  std::unique_ptr<frmEditDoctorCursor> edit_;
  std::unique_ptr<frmDone> done_;
};

}  // namespace pimbrook
