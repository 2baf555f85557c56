#include "editor/pictures/JpegCodec.h"

#include "core/MessageTable.h"

#include <turbojpeg.h>

#include <algorithm>
#include <memory>
#include <new>
#include <vector>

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
    return RgbBitmap::SizeAllowed(info.width, info.height);
}

bool isFourComponent(int colourSpace)
{
    return colourSpace == TJCS_CMYK || colourSpace == TJCS_YCCK;
}

// Four-component pictures are decoded to their inks and turned into RGB the way cameras,
// scanners and image editors write them (Adobe's inverted form, where 255 means no ink):
// each channel is the ink's value times the black value / 255.
bool decodeInks(void* decompressor, QByteArrayView jpeg, const HeaderInfo& info, RgbBitmap& picture)
{
    std::vector<unsigned char> inks;
    try {
        inks.resize(size_t(info.width) * size_t(info.height) * 4);
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (tjDecompress2(decompressor, bytesOf(jpeg), static_cast<unsigned long>(jpeg.size()), inks.data(), info.width,
                      info.width * 4, info.height, TJPF_CMYK, TJFLAG_STOPONWARNING)
        != 0)
        return false;
    const unsigned char* in = inks.data();
    for (int y = 0; y < info.height; ++y) {
        unsigned char* out = picture.bits() + picture.stride() * y;
        for (int x = 0; x < info.width; ++x, in += 4, out += 3) {
            const unsigned black = in[3];
            out[0] = static_cast<unsigned char>(in[0] * black / 255);
            out[1] = static_cast<unsigned char>(in[1] * black / 255);
            out[2] = static_cast<unsigned char>(in[2] * black / 255);
        }
    }
    return true;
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
    if (isFourComponent(info.colourSpace))
        return decodeInks(decompressor.get(), jpeg, info, picture) ? Status{} : InvalidPicture();
    // A warning means damaged or missing data (a truncated file above all): such a picture is
    // refused rather than shown with grey blocks. Greyscale pictures come out as grey RGB.
    if (tjDecompress2(decompressor.get(), bytesOf(jpeg), static_cast<unsigned long>(jpeg.size()), picture.bits(),
                      info.width, int(picture.stride()), info.height, TJPF_RGB, TJFLAG_STOPONWARNING)
        != 0)
        return InvalidPicture();
    return {};
}

bool JpegCodec::HeaderAccepted(QByteArrayView jpeg)
{
    Handle decompressor(tjInitDecompress());
    HeaderInfo info;
    return decompressor && readHeader(decompressor.get(), jpeg, info);
}

bool JpegCodec::IsColourJpeg(QByteArrayView jpeg)
{
    Handle decompressor(tjInitDecompress());
    HeaderInfo info;
    return decompressor && readHeader(decompressor.get(), jpeg, info)
        && (info.colourSpace == TJCS_RGB || info.colourSpace == TJCS_YCbCr);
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
