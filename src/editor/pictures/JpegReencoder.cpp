/*
 * Re-encodes or shrinks a JPEG while it is still decoding. A BackgroundJpegDecode fills m_decoded,
 * and each pass of a loop waits for the next band of rows, scales it when resizing, and hands it
 * to a JpegRowEncoder that writes into m_encoded. JpegRowDecoder refuses CMYK and YCCK pictures,
 * so those go through JpegCodec and ScaleBitmapBilinear whole. The finished bytes reach the caller
 * by swapping m_encoded with `out`, so the caller's old buffer is reused by the next step.
 */
#include "editor/pictures/JpegReencoder.h"

#include "editor/pictures/BackgroundJpegDecode.h"
#include "editor/pictures/BilinearScaler.h"
#include "editor/pictures/JpegCodec.h"
#include "editor/pictures/JpegRowDecoder.h"
#include "editor/pictures/JpegRowEncoder.h"
#include "editor/pictures/PictureQuality.h"
#include "editor/pictures/ScaleBitmapBilinear.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace bq {

Error InvalidWidth(int width)
{
    return Error{u"Érvénytelen szélesség: %1"_s.arg(width)};
}

int ProportionalHeight(int width, int height, int newWidth)
{
    // newWidth × height / width, rounded half up, in whole numbers.
    const qint64 twice = 2 * qint64(newWidth) * height / width;
    // Example: 4000 × 3000 to width 1000 gives twice = 1500 and so 750. 4 × 3 to width 2 gives
    // twice = 3 and so 2, the half rounded up. A result of 0, as for 4000 × 1 to width 1, becomes
    // 1.
    return int(std::max<qint64>(1, (twice + 1) / 2));
}

namespace {

// Rows encoded at a time while the decoding runs ahead.
constexpr int RowsPerBand = 16;

// Reads the header the way JpegCodec::Decode does, so that the same pictures are refused.
bool readHeader(QByteArrayView jpeg, JpegRowDecoder& decoder)
{
    return JpegCodec::HeaderAccepted(jpeg) && decoder.readHeader(jpeg);
}

} // namespace

Result<int> JpegReencoder::reencode(QByteArrayView jpeg, int quality, QByteArray& out)
{
    JpegRowDecoder decoder;
    if (!readHeader(jpeg, decoder))
        return JpegCodec::InvalidPicture();
    // These pictures are decoded and encoded whole, and `out` is written directly here rather than
    // swapped.
    if (decoder.isFourComponent()) {
        if (Status decoded = JpegCodec::DecodeInto(jpeg, m_decoded); !decoded)
            return decoded.error();
        if (Status encoded = JpegCodec::EncodeInto(m_decoded, quality, out); !encoded)
            return encoded.error();
        return m_decoded.width();
    }
    const int width = decoder.width();
    const int height = decoder.height();
    JpegRowEncoder encoder;
    if (!m_decoded.reshape(width, height) || !encoder.start(width, height, quality, m_encoded))
        return JpegCodec::InvalidPicture();
    BackgroundJpegDecode decoding(decoder, m_decoded);
    for (int row = 0; row < height;) {
        row = std::min(height, row + RowsPerBand);
        // A band is encoded only once its rows are decoded. For example, height 40 waits for 16,
        // then 32, then 40.
        if (!decoding.waitForRows(row) || !encoder.encodeRows(m_decoded, row))
            return JpegCodec::InvalidPicture();
    }
    // The loop only waited for rows, so the decode's overall result and the encoder's end are
    // checked before anything reaches `out`.
    if (!decoding.succeeded() || !encoder.finish())
        return JpegCodec::InvalidPicture();
    // Any earlier return leaves `out` as it was.
    out.swap(m_encoded);
    return width;
}

Result<bool> JpegReencoder::resizeToWidth(QByteArrayView jpeg, int width, QByteArray& out)
{
    if (width < 1)
        return InvalidWidth(width);
    JpegRowDecoder decoder;
    if (!readHeader(jpeg, decoder))
        return JpegCodec::InvalidPicture();
    if (decoder.isFourComponent())
        return resizeFourComponentToWidth(jpeg, width, out);
    if (!m_decoded.reshape(decoder.width(), decoder.height()))
        return JpegCodec::InvalidPicture();
    // Decoded here on this thread with no encoder; `out` is untouched.
    if (width >= decoder.width()) {
        // Not resized, but refused all the same when it does not decode.
        if (!decoder.decodeRows(m_decoded, decoder.height()) || !decoder.finish())
            return JpegCodec::InvalidPicture();
        return false;
    }
    const int height = ProportionalHeight(decoder.width(), decoder.height(), width);
    JpegRowEncoder encoder;
    if (!m_scaled.reshape(width, height) || !encoder.start(width, height, ResizedPictureQuality, m_encoded))
        return JpegCodec::InvalidPicture();
    // The scaler fixes both sizes when it is made, so both bitmaps are reshaped before it.
    BilinearScaler scaler(m_decoded, m_scaled);
    BackgroundJpegDecode decoding(decoder, m_decoded);
    for (int row = 0; row < height;) {
        const int end = std::min(height, row + RowsPerBand);
        // A band of target rows reads source rows down to sourceRowsFor(end), so the wait is for
        // that count rather than for `end`.
        if (!decoding.waitForRows(scaler.sourceRowsFor(end)))
            return JpegCodec::InvalidPicture();
        scaler.scaleRows(row, end);
        if (!encoder.encodeRows(m_scaled, end))
            return JpegCodec::InvalidPicture();
        row = end;
    }
    if (!decoding.succeeded() || !encoder.finish())
        return JpegCodec::InvalidPicture();
    out.swap(m_encoded);
    return true;
}

Result<bool> JpegReencoder::resizeFourComponentToWidth(QByteArrayView jpeg, int width, QByteArray& out)
{
    if (Status decoded = JpegCodec::DecodeInto(jpeg, m_decoded); !decoded)
        return decoded.error();
    // The size test comes after the full decode, so damaged data is refused even when no resizing
    // is needed.
    if (width >= m_decoded.width())
        return false;
    if (!m_scaled.reshape(width, ProportionalHeight(m_decoded.width(), m_decoded.height(), width)))
        return JpegCodec::InvalidPicture();
    ScaleBitmapBilinear(m_decoded, m_scaled);
    if (Status encoded = JpegCodec::EncodeInto(m_scaled, ResizedPictureQuality, out); !encoded)
        return encoded.error();
    return true;
}

} // namespace bq
