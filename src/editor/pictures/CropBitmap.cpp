#include "editor/pictures/CropBitmap.h"

#include <QRect>

#include <algorithm>
#include <cstring>

using namespace Qt::StringLiterals;

namespace bq {

Result<RgbBitmap> CropBitmap(const RgbBitmap& picture, QPoint corner1, QPoint corner2)
{
    // QRect's right and bottom are inclusive: the corners span the pixels from the smaller
    // coordinate up to, not including, the larger one.
    const QRect selection(QPoint(std::min(corner1.x(), corner2.x()), std::min(corner1.y(), corner2.y())),
                          QPoint(std::max(corner1.x(), corner2.x()) - 1, std::max(corner1.y(), corner2.y()) - 1));
    const QRect area = selection.intersected(QRect(0, 0, picture.width(), picture.height()));
    if (area.isEmpty())
        return Error{u"A kijelölés üres!"_s};
    RgbBitmap cut(area.width(), area.height());
    for (int y = 0; y < cut.height(); ++y)
        std::memcpy(cut.scanLine(y), picture.pixel(area.x(), area.y() + y), size_t(cut.stride()));
    return cut;
}

} // namespace bq
