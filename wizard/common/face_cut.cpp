/*
 * Runs stage 2's Next. It checks for a picture and for an outline with area, cuts the outline out,
 * scales it to 32 x 32 and writes it, returning an empty string only on success.
 */
#include "wizard/common/face_cut.h"

#include "wizard/common/picture_math.h"
#include "wizard/common/wizard_files.h"

namespace pimbrook {

std::string CutOutAndWriteFace(const Bitmap& picture, const FaceOutline& outline, Bitmap* face) {
  if (picture.IsEmpty())
    return "There is no picture yet. Please go back to the previous stage and choose one.";
  const OutlineBounds bounds = FindOutlineBounds(outline.Lines(), picture.width, picture.height);
  if (outline.Lines().size() < 3 || bounds.Width() <= 0 || bounds.Height() <= 0)
    return "Please click at least three points around the face to outline it.";
  const Bitmap cut = CutOutOutline(picture, outline.Vertices(), bounds);
  const Bitmap scaled = Resize(cut, cut.width, cut.height, kFaceSide, kFaceSide);
  std::string error;
  if (!WriteWizardBitmap(kFaceBitmap, scaled, &error)) return "The face picture could not be saved: " + error;
  // face is set only after the write has succeeded, so a failure leaves it as it was.
  if (face) *face = scaled;
  return {};
}

}  // namespace pimbrook
