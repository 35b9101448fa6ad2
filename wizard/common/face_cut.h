#pragma once
// Stage 2's Next, the same on every platform: the outlined face cut out of
// the picture, scaled to 32 x 32 and written as the face bitmap.

#include <string>

#include "wizard/common/bitmap.h"
#include "wizard/common/face_outline.h"

namespace pimbrook {

inline constexpr int kFaceSide = 32;

// Empty when the face was written (and given in face); otherwise the
// message for the parent, and nothing is written.
std::string CutOutAndWriteFace(const Bitmap& picture, const FaceOutline& outline, Bitmap* face = nullptr);

}  // namespace pimbrook
