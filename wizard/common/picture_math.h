#pragma once
// The face resampler and its colour arithmetic. The results must match the
// numbers pixel for pixel, so every rounding is written out: halves go to
// even, channels keep their low 8 bits.

#include <cstdint>

#include "wizard/common/bitmap.h"

namespace pimbrook {

// Per channel, alpha parts of oColorFrom and 255 - alpha parts of oColorTo,
// rounded half to even; alpha 255 gives oColorFrom.
ColorRef BlendColor(ColorRef oColorFrom, ColorRef oColorTo, int alpha);

// The resampler's floor: v - 0.5 rounded half to even. A whole odd v gives
// v - 1, whose fraction is then 1, so the next source pixel is taken whole.
std::int16_t floor(double v);

// Bilinear scaling of the nOrigWidth x nOrigHeight picture bTemp to nWidth x
// nHeight, without half-pixel offset or aspect correction. Reads outside
// bTemp count as black.
Bitmap Resize(const Bitmap& bTemp, int nOrigWidth, int nOrigHeight, int nWidth, int nHeight);

}  // namespace pimbrook
