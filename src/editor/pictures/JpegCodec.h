#pragma once

#include "core/Result.h"
#include "editor/pictures/RgbBitmap.h"

#include <QByteArray>
#include <QByteArrayView>

namespace bq {

// JPEG decoding and encoding over libjpeg-turbo. Every picture is decoded to 24-bit RGB
// (greyscale and CMYK pictures too); damaged or truncated data and pictures larger than
// RgbBitmap::MaxPixels are refused with the "Nem megfelelő kép!" error. Pictures are encoded as
// baseline JPEG with 2×2 chroma subsampling, the usual form of the marketplace's pictures.
class JpegCodec final {
public:
    static Result<RgbBitmap> Decode(QByteArrayView jpeg);
    // `quality` is limited to 1–100.
    static Result<QByteArray> Encode(const RgbBitmap& picture, int quality);

    // The same into existing buffers, whose memory is reused when it is large enough (for runs
    // of steps over one picture).
    static Status DecodeInto(QByteArrayView jpeg, RgbBitmap& picture);
    static Status EncodeInto(const RgbBitmap& picture, int quality, QByteArray& jpeg);

    // Whether Decode reads the JPEG's header (and allows the picture's size).
    static bool HeaderAccepted(QByteArrayView jpeg);

    // Whether the JPEG's header declares a colour picture of three components (YCbCr or RGB),
    // the form every picture the program writes has; false for greyscale, CMYK and no JPEG.
    static bool IsColourJpeg(QByteArrayView jpeg);

    // The error of a picture that cannot be used.
    static Error InvalidPicture();
};

} // namespace bq
