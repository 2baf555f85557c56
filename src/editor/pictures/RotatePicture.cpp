/*
 * Turns pictures a quarter turn. RotateBitmap remaps the pixels, RotateJpeg adds decoding before
 * and encoding after, and RotateJpegFile reads the file, turns it and writes it back through
 * PictureFile.
 */
#include "editor/pictures/RotatePicture.h"

#include "editor/pictures/JpegCodec.h"
#include "editor/pictures/PictureFile.h"
#include "editor/pictures/PictureQuality.h"

#include <cstring>

namespace bq {

RgbBitmap RotateBitmap(const RgbBitmap& picture, Rotation rotation)
{
    const int sourceWidth = picture.width();
    const int sourceHeight = picture.height();
    RgbBitmap turned(sourceHeight, sourceWidth);
    // A null source, or a turned size that cannot be allocated, gives a null result.
    if (turned.isNull())
        return turned;
    for (int y = 0; y < turned.height(); ++y) {
        uchar* out = turned.scanLine(y);
        for (int x = 0; x < turned.width(); ++x, out += RgbBitmap::BytesPerPixel) {
            // For a 3 × 2 source, target (0, 0) is source (2, 0) when turning left and source (0,
            // 1) when turning right.
            const uchar* in = rotation == Rotation::Left ? picture.pixel(sourceWidth - 1 - y, x)
                                                         : picture.pixel(y, sourceHeight - 1 - x);
            std::memcpy(out, in, RgbBitmap::BytesPerPixel);
        }
    }
    return turned;
}

Result<QByteArray> RotateJpeg(QByteArrayView jpeg, Rotation rotation)
{
    Result<RgbBitmap> picture = JpegCodec::Decode(jpeg);
    if (!picture)
        return picture.error();
    return JpegCodec::Encode(RotateBitmap(*picture, rotation), EditedPictureQuality);
}

Status RotateJpegFile(const QString& file, Rotation rotation)
{
    Result<QByteArray> original = PictureFile::Read(file);
    if (!original)
        return original.error();
    Result<QByteArray> turned = RotateJpeg(*original, rotation);
    if (!turned)
        return turned.error();
    return PictureFile::Write(file, *turned);
}

} // namespace bq
