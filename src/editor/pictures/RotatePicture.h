#pragma once

#include "core/Result.h"
#include "editor/pictures/RgbBitmap.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace bq {

enum class Rotation {
    Left,  // a quarter turn counter-clockwise ("balra")
    Right, // a quarter turn clockwise ("jobbra")
};

// A W × H picture turned into an H × W one: to the left target (x, y) = source (W − 1 − y, x),
// to the right target (x, y) = source (y, H − 1 − x).
RgbBitmap RotateBitmap(const RgbBitmap& picture, Rotation rotation);

// The JPEG turned a quarter turn and encoded again at quality 90.
Result<QByteArray> RotateJpeg(QByteArrayView jpeg, Rotation rotation);

// The JPEG file turned in place; a failure leaves it as it was.
Status RotateJpegFile(const QString& file, Rotation rotation);

} // namespace bq
