#pragma once

#include "core/Result.h"
#include "editor/pictures/RgbBitmap.h"

#include <QByteArray>
#include <QByteArrayView>

namespace bq {

// The two steps the size limit repeats on one picture: encoding again at a quality, and resizing
// to a width. The pixel buffers are kept between steps, so a run of steps over a camera-size
// picture allocates its large buffers once. Each step encodes the rows already decoded while a
// second thread decodes the rest; the bytes are those of decoding whole and encoding whole.
class JpegReencoder final {
public:
    JpegReencoder() = default;
    // Starts with `buffer`'s memory for decoding (a picture the caller no longer needs).
    explicit JpegReencoder(RgbBitmap&& buffer) : m_decoded(std::move(buffer)) { }

    // The picture last decoded (or the buffer given at the start); the next step overwrites it.
    const RgbBitmap& decodedPicture() const { return m_decoded; }

    // `jpeg` decoded and encoded again at `quality` (limited to 1–100) into `out`; returns the
    // picture's width.
    Result<int> reencode(QByteArrayView jpeg, int quality, QByteArray& out);

    // `jpeg` scaled smoothly to `width` pixels (height in proportion, rounded, at least 1) and
    // encoded at quality 75 into `out`. Returns false, leaving `out` alone, when the picture is
    // not wider than `width`.
    Result<bool> resizeToWidth(QByteArrayView jpeg, int width, QByteArray& out);

private:
    Result<bool> resizeFourComponentToWidth(QByteArrayView jpeg, int width, QByteArray& out);

    RgbBitmap m_decoded;
    RgbBitmap m_scaled;
    QByteArray m_encoded;
};

// The error of a width below 1 pixel.
Error InvalidWidth(int width);

// The height a picture of `width` × `height` gets when resized to `newWidth`: in proportion,
// rounded, at least 1 pixel.
int ProportionalHeight(int width, int height, int newWidth);

} // namespace bq
