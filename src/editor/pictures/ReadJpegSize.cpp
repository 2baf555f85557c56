#include "editor/pictures/ReadJpegSize.h"

#include "editor/pictures/JpegCodec.h"
#include "editor/pictures/PictureFile.h"

namespace bq {

namespace {

constexpr uchar MarkerPrefix = 0xFF;
constexpr uchar StartOfImage = 0xD8;
constexpr uchar StartOfScan = 0xDA;
// The header after a frame marker: length (2 bytes), precision (1), height (2), width (2).
constexpr qsizetype FrameHeaderBytes = 7;

bool isFrameMarker(uchar code)
{
    return code == 0xC0 || code == 0xC1 || code == 0xC2; // baseline, extended, progressive
}

// Walks the bytes one at a time up to 7 bytes before the end; a marker prefix consumes the byte
// after it, which `visit` receives with the position just past it. Stops when `visit` says so.
template <typename Visit> bool scanMarkers(QByteArrayView bytes, Visit visit)
{
    const auto* data = reinterpret_cast<const uchar*>(bytes.data());
    const qsizetype end = bytes.size() - FrameHeaderBytes;
    qsizetype at = 0;
    while (at < end) {
        if (data[at++] != MarkerPrefix)
            continue;
        const uchar code = data[at++];
        if (visit(code, at))
            return true;
    }
    return false;
}

} // namespace

Result<QSize> ReadJpegSize(QByteArrayView jpeg)
{
    const auto* data = reinterpret_cast<const uchar*>(jpeg.data());
    if (jpeg.size() < 2 || data[0] != MarkerPrefix || data[1] != StartOfImage)
        return JpegCodec::InvalidPicture();

    int pictures = 0;
    const bool scanFound = scanMarkers(jpeg, [&](uchar code, qsizetype) {
        if (code == StartOfImage)
            ++pictures;
        return code == StartOfScan;
    });
    if (!scanFound)
        return JpegCodec::InvalidPicture();

    int frames = 0;
    qsizetype headerAt = 0;
    const bool frameFound = scanMarkers(jpeg, [&](uchar code, qsizetype at) {
        if (!isFrameMarker(code) || ++frames < pictures)
            return false;
        headerAt = at;
        return true;
    });
    if (!frameFound || jpeg.size() - headerAt < FrameHeaderBytes)
        return JpegCodec::InvalidPicture();

    const uchar* header = data + headerAt + 3;
    const int height = (header[0] << 8) | header[1];
    const int width = (header[2] << 8) | header[3];
    if (width == 0 || height == 0)
        return JpegCodec::InvalidPicture();
    return QSize(width, height);
}

Result<QSize> ReadJpegSize(const QString& file)
{
    // Read whole rather than mapped: another program may still be writing the file.
    const Result<QByteArray> bytes = PictureFile::Read(file);
    if (!bytes)
        return bytes.error();
    return ReadJpegSize(QByteArrayView(*bytes));
}

} // namespace bq
