/*
 * Scales between two bitmaps whose sizes are already set, copying directly when the sizes match
 * and otherwise letting BilinearScaler fill every target row.
 */
#include "editor/pictures/ScaleBitmapBilinear.h"

#include "editor/pictures/BilinearScaler.h"

#include <cstring>

namespace bq {

void ScaleBitmapBilinear(const RgbBitmap& source, RgbBitmap& target)
{
    // Nothing is written when either bitmap is null.
    if (source.isNull() || target.isNull())
        return;
    if (source.width() == target.width() && source.height() == target.height()) {
        std::memcpy(target.bits(), source.bits(), size_t(source.byteCount()));
        return;
    }
    BilinearScaler(source, target).scaleRows(0, target.height());
}

} // namespace bq
