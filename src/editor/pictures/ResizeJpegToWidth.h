#pragma once

#include "core/Result.h"

#include <QByteArray>
#include <QString>

namespace bq {

// The JPEG `jpeg` decoded, scaled smoothly to `width` pixels (height in proportion, rounded, at
// least 1) and encoded at quality 75 when it is wider than `width`; otherwise `jpeg` itself.
Result<QByteArray> ResizeJpegBytesToWidth(const QByteArray& jpeg, int width);

// Resizes the JPEG file in place to `width` pixels (quality 75) when it is wider. A file that
// cannot be decoded is left alone. The previous file is kept beside it with the extension
// ".$$$" unless such a file is already there (which then stays as it is). A failed write leaves
// the file as it was.
Status ResizeJpegToWidth(const QString& file, int width);

// The main window's name for the same routine.
inline Status ResizeImage(const QString& file, int width)
{
    return ResizeJpegToWidth(file, width);
}

// The name of the copy of the previous file that a resize in place keeps.
QString PreviousPictureFile(const QString& file);

} // namespace bq
