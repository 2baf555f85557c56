#pragma once

#include "core/Result.h"
#include "editor/pictures/RgbBitmap.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QSize>
#include <QString>

namespace bq {

// The width limit of the thumbnails the editor shows.
inline constexpr int ThumbnailWidthLimit = 295;

// The width the thumbnail of a picture of `size` gets with the width limit `limit`: a picture at
// least `limit` high is limited to limit × (limit / height) × 2, rounded (tall pictures get a
// narrower thumbnail); a picture no wider than the limit keeps its width.
int ThumbnailWidth(QSize size, int limit);

// Writes the thumbnail of `picture` into `thumbnailFile`: the picture as JPEG quality 100, resized
// to ThumbnailWidth (quality 75) when it is wider. Returns the thumbnail's JPEG bytes.
Result<QByteArray> resizedfile1(const QString& thumbnailFile, int widthLimit, const RgbBitmap& picture);

// The same for a picture given as JPEG bytes (the main window's name for it).
Result<QByteArray> resizedfile(const QString& thumbnailFile, int widthLimit, QByteArrayView jpeg);

} // namespace bq
