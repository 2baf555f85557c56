#include "editor/pictures/resizedfile1.h"

#include "editor/pictures/JpegCodec.h"
#include "editor/pictures/JpegReencoder.h"
#include "editor/pictures/PictureFile.h"
#include "editor/pictures/PictureQuality.h"
#include "editor/pictures/ReadJpegSize.h"

#include <QSize>

#include <algorithm>

namespace bq {

int ThumbnailWidth(QSize size, int limit)
{
    if (size.height() >= limit) {
        // limit × limit / height × 2, rounded half up; never below 1 pixel.
        const qint64 twice = 4 * qint64(limit) * limit / size.height();
        const int narrower = int(std::max<qint64>(1, (twice + 1) / 2));
        if (narrower <= limit)
            limit = narrower;
    }
    return std::min(size.width(), limit);
}

namespace {

// The thumbnail of `picture`. Built in memory and written once: the steps are those of writing
// the quality-100 file, reading its size and resizing it in place, without the round trips
// through the disk. `steps` decodes the quality-100 picture.
Result<QByteArray> writeThumbnail(const QString& thumbnailFile, int widthLimit, const RgbBitmap& picture,
                                  JpegReencoder& steps)
{
    if (widthLimit < 1)
        return InvalidWidth(widthLimit);
    QByteArray jpeg;
    if (Status encoded = JpegCodec::EncodeInto(picture, ThumbnailFirstQuality, jpeg); !encoded)
        return encoded.error();
    const Result<QSize> size = ReadJpegSize(QByteArrayView(jpeg));
    if (!size)
        return size.error();
    const int width = ThumbnailWidth(*size, widthLimit);
    if (width < size->width()) {
        QByteArray resized;
        if (Result<bool> done = steps.resizeToWidth(jpeg, width, resized); !done)
            return done.error();
        jpeg.swap(resized);
    }
    jpeg.squeeze();
    if (Status written = PictureFile::Write(thumbnailFile, jpeg); !written)
        return written.error();
    return jpeg;
}

} // namespace

Result<QByteArray> resizedfile1(const QString& thumbnailFile, int widthLimit, const RgbBitmap& picture)
{
    JpegReencoder steps;
    return writeThumbnail(thumbnailFile, widthLimit, picture, steps);
}

Result<QByteArray> resizedfile(const QString& thumbnailFile, int widthLimit, QByteArrayView jpeg)
{
    Result<RgbBitmap> picture = JpegCodec::Decode(jpeg);
    if (!picture)
        return picture.error();
    // The picture is needed only until its quality-100 form is encoded; its memory then serves
    // for decoding that form again.
    JpegReencoder steps(std::move(picture).value());
    return writeThumbnail(thumbnailFile, widthLimit, steps.decodedPicture(), steps);
}

} // namespace bq
