#pragma once

#include "core/Result.h"
#include "editor/pictures/RgbBitmap.h"

#include <QPoint>

namespace bq {

// The rectangle between two opposite corners of a selection, dragged either way: |x2 − x1| ×
// |y2 − y1| pixels whose top-left corner is at the smaller x and the smaller y. The part outside
// the picture is left out; an empty rectangle is an error.
Result<RgbBitmap> CropBitmap(const RgbBitmap& picture, QPoint corner1, QPoint corner2);

} // namespace bq
