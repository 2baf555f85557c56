#include "editor/pictures/ResizePicture.h"

#include "editor/pictures/JpegCodec.h"
#include "editor/pictures/JpegReencoder.h"
#include "editor/pictures/PictureFile.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

constexpr int LowestLimitQuality = 65;

Error cannotFit()
{
    return Error{u"A képet nem sikerült %1 bájt alá csökkenteni!"_s.arg(PictureSizeLimit)};
}

// The whole part of width / 1.3, in whole numbers so that 13 gives 10 and not 9.
int nextWidth(int width)
{
    return int(qint64(width) * 10 / 13);
}

// The picture brought under the limit in memory; the file is written once, at the end.
Result<QByteArray> fitUnderLimit(const QByteArray& original)
{
    JpegReencoder steps;
    QByteArray jpeg;
    QByteArray next;
    const Result<int> reencoded = steps.reencode(original, SizeLimitQuality(original.size()), jpeg);
    if (!reencoded)
        return reencoded.error();
    int width = *reencoded;
    while (jpeg.size() > PictureSizeLimit) {
        width = nextWidth(width);
        if (width < 1)
            return cannotFit();
        if (Result<bool> resized = steps.resizeToWidth(jpeg, width, next); !resized)
            return resized.error();
        jpeg.swap(next);
    }
    return jpeg;
}

} // namespace

int SizeLimitQuality(qint64 size)
{
    if (size <= 0)
        return 100;
    return int(std::max<qint64>(LowestLimitQuality, PictureSizeLimit * 100 / size));
}

Status ResizePicture(const QString& source, const QString& target)
{
    Result<QByteArray> original = PictureFile::Read(source);
    if (!original)
        return original.error();
    // Greyscale and CMYK pictures are always encoded again: every stored picture is colour.
    if (original->size() <= PictureSizeLimit && JpegCodec::IsColourJpeg(*original)) {
        // Copied unchanged, but only a picture that decodes: the target never holds a file
        // that the editor would refuse.
        if (Result<RgbBitmap> picture = JpegCodec::Decode(*original); !picture)
            return picture.error();
        if (PictureFile::SameFile(source, target))
            return {};
        return PictureFile::Write(target, *original);
    }
    Result<QByteArray> fitted = fitUnderLimit(*original);
    if (!fitted)
        return fitted.error();
    return PictureFile::Write(target, *fitted);
}

} // namespace bq
