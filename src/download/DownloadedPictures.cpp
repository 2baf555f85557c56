/*
 * Fetches a downloaded listing's pictures one by one through a single scratch file. Each picture
 * is downloaded there, resized in place, read back and kept only when its bytes decode as a JPEG.
 * Any failing step yields empty bytes for that slot.
 */
#include "download/DownloadedPictures.h"

#include "editor/pictures/JpegCodec.h"
#include "editor/pictures/ResizePicture.h"
#include "service/DownloadToFile.h"

#include <QFile>
#include <QFileInfo>

namespace bq {

namespace {

// A fetched file past this size is not a listing picture; it is never read into memory.
constexpr qint64 MaxPictureFileSize = 64 * 1024 * 1024;

QByteArray FetchOne(const QString& address, const QString& scratchFile, UserInteraction& ui)
{
    // The size is checked on the downloaded file, so an oversized picture is dropped before it is
    // resized or read.
    if (!DownloadToFile(address, scratchFile, ui) || QFileInfo(scratchFile).size() > MaxPictureFileSize)
        return {};
    if (!ResizePicture(scratchFile, scratchFile))
        return {};
    QFile file(scratchFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray jpeg = file.readAll();
    if (!JpegCodec::Decode(jpeg))
        return {};
    return jpeg;
}

} // namespace

std::array<QByteArray, PictureSlots> FetchDownloadedPictures(const Array_Of_marlioimage& images,
                                                             const QString& scratchFile, UserInteraction& ui)
{
    std::array<QByteArray, PictureSlots> pictures;
    // Both bounds hold: with ten images only slots 0 to 7 are fetched, and with three images slots
    // 3 to 7 stay empty.
    for (qsizetype k = 0; k < images.size() && k < PictureSlots; ++k)
        pictures.at(static_cast<size_t>(k)) = FetchOne(images.at(k).picurl, scratchFile, ui);
    return pictures;
}

} // namespace bq
