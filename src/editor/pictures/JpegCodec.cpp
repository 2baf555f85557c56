#include "editor/pictures/JpegCodec.h"

#include "core/MessageTable.h"

#include <turbojpeg.h>

#include <algorithm>
#include <memory>
#include <new>

namespace bq {

namespace {

struct HandleCloser {
    void operator()(void* handle) const { tjDestroy(handle); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

const unsigned char* bytesOf(QByteArrayView data)
{
    return reinterpret_cast<const unsigned char*>(data.data());
}

struct HeaderInfo {
    int width = 0;
    int height = 0;
    int colourSpace = 0;
};

bool readHeader(void* decompressor, QByteArrayView jpeg, HeaderInfo& info)
{
    if (jpeg.isEmpty())
        return false;
    int subsampling = 0;
    if (tjDecompressHeader3(decompressor, bytesOf(jpeg), static_cast<unsigned long>(jpeg.size()), &info.width,
                            &info.height, &subsampling, &info.colourSpace)
        != 0)
        return false;
    // Listing pictures are colour photos: four-component pictures cannot be shown as a 24-bit
    // bitmap without guessing their inks, and a one-channel picture is refused like them.
    if (info.colourSpace == TJCS_CMYK || info.colourSpace == TJCS_YCCK || info.colourSpace == TJCS_GRAY)
        return false;
    return RgbBitmap::SizeAllowed(info.width, info.height);
}

} // namespace

Error JpegCodec::InvalidPicture()
{
    return Error{Messages().editorPictureInvalid};
}

Status JpegCodec::DecodeInto(QByteArrayView jpeg, RgbBitmap& picture)
{
    Handle decompressor(tjInitDecompress());
    HeaderInfo info;
    if (!decompressor || !readHeader(decompressor.get(), jpeg, info) || !picture.reshape(info.width, info.height))
        return InvalidPicture();
    // A warning means damaged or missing data (a truncated file above all): such a picture is
    // refused rather than shown with grey blocks.
    if (tjDecompress2(decompressor.get(), bytesOf(jpeg), static_cast<unsigned long>(jpeg.size()), picture.bits(),
                      info.width, int(picture.stride()), info.height, TJPF_RGB, TJFLAG_STOPONWARNING)
        != 0)
        return InvalidPicture();
    return {};
}

Result<RgbBitmap> JpegCodec::Decode(QByteArrayView jpeg)
{
    RgbBitmap picture;
    if (Status decoded = DecodeInto(jpeg, picture); !decoded)
        return decoded.error();
    return picture;
}

Status JpegCodec::EncodeInto(const RgbBitmap& picture, int quality, QByteArray& jpeg)
{
    Handle compressor(tjInitCompress());
    if (!compressor || picture.isNull())
        return InvalidPicture();
    // Encoded straight into the buffer: the worst-case size is reserved, only the used part is
    // ever touched.
    unsigned long size = tjBufSize(picture.width(), picture.height(), TJSAMP_420);
    try {
        jpeg.resize(qsizetype(size));
    } catch (const std::bad_alloc&) {
        return InvalidPicture();
    }
    auto* out = reinterpret_cast<unsigned char*>(jpeg.data());
    if (tjCompress2(compressor.get(), picture.bits(), picture.width(), int(picture.stride()), picture.height(),
                    TJPF_RGB, &out, &size, TJSAMP_420, std::clamp(quality, 1, 100), TJFLAG_NOREALLOC)
        != 0) {
        jpeg.clear();
        return InvalidPicture();
    }
    jpeg.truncate(qsizetype(size));
    return {};
}

Result<QByteArray> JpegCodec::Encode(const RgbBitmap& picture, int quality)
{
    QByteArray jpeg;
    if (Status encoded = EncodeInto(picture, quality, jpeg); !encoded)
        return encoded.error();
    jpeg.squeeze(); // shrinks the reserved block in place
    return jpeg;
}

} // namespace bq
