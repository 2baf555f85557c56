#pragma once

#include "core/Result.h"

#include <QByteArrayView>
#include <QSize>
#include <QString>

namespace bq {

// A JPEG file's width and height from its frame header. The frame counted is the one that
// belongs to the picture itself: the start-of-image markers met before the first start of scan
// tell how many pictures are nested (an embedded preview picture comes first), and the frame
// header of that rank is taken. Fails on a file that does not start with a JPEG's first marker,
// has no start of scan or no such frame header, or ends inside the header.
Result<QSize> ReadJpegSize(const QString& file);
Result<QSize> ReadJpegSize(QByteArrayView jpeg);

} // namespace bq
