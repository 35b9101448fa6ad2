#pragma once
// The person cursor's picture: the hero's suit with the child's face on top.

#include <cstdint>

#include "wizard/common/bitmap.h"

namespace pimbrook {

inline constexpr int kCompositeWidth = 64;
inline constexpr int kCompositeHeight = 128;
inline constexpr int kSuitTop = 32;
inline constexpr int kSuitHeight = 96;
inline constexpr int kFaceSize = 32;
// The face starts centred over the suit's columns.
inline constexpr int kHeadStartX = 16;

// Copies the width x height pixels at source's top left to (destX, destY)
// of dest, leaving out the pixels of the key colour; what falls outside
// either picture is not copied.
void TransparentCopy(Bitmap& dest, int destX, int destY, int width, int height, const Bitmap& source,
                     ColorRef key);

// The 64 x 128 composite: the key colour, the suit's top-left 64 x 96 pixels
// at row 32 as they are, and the face's 32 x 32 at (headX + 16, headY)
// without its key-coloured pixels.
Bitmap ComposeDoctor(const Bitmap& suit, const Bitmap& face, int headX, int headY);

// A head offset moved by an arrow: 16 bits, held at their limits rather
// than wrapping round.
std::int16_t MovedHeadOffset(std::int16_t offset, int by);

// Reports, at the suit's file, a suit picture that is missing, unreadable
// or smaller than the part the composite takes.
void CheckSuitPicture(const Bitmap& suit);

}  // namespace pimbrook
