#pragma once

#include "editor/pictures/RgbBitmap.h"

namespace bq {

// Smooth scaling of `source` into `target`, whose size is already set. Same size: plain copy.
// Otherwise every target pixel is the bilinear mix of four neighbouring source pixels in 16.16
// fixed point: the steps are (source size − 1) × 65536 / target size, rounded; positions start at
// 0; the second row (column) of a pair is the next one, or the same one at the last row (column);
// weights come from the fractional parts with 16-bit precision and each channel is the weighted
// sum / 65536.
void ScaleBitmapBilinear(const RgbBitmap& source, RgbBitmap& target);

} // namespace bq
