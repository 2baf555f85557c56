#pragma once

#include "editor/pictures/RgbBitmap.h"

#include <QByteArrayView>

#include <memory>

namespace bq {

// Decodes a JPEG to 24-bit RGB a band of rows at a time, over libjpeg with the settings of
// JpegCodec::Decode (accurate inverse DCT, smooth chroma upsampling, a warning stops the
// decoding), so that the pixels are the same; the rows can be used while the rest decodes.
// Greyscale pictures come out as grey RGB; four-component pictures are left to JpegCodec.
class JpegRowDecoder final {
public:
    JpegRowDecoder();
    ~JpegRowDecoder();
    JpegRowDecoder(const JpegRowDecoder&) = delete;
    JpegRowDecoder& operator=(const JpegRowDecoder&) = delete;

    // Reads the header of `jpeg`, which must stay unchanged until the decoder is done. False for
    // no JPEG, a damaged header or a size RgbBitmap does not allow.
    bool readHeader(QByteArrayView jpeg);
    int width() const;
    int height() const;
    // Whether the picture has four components (CMYK or YCCK), which this decoder does not take.
    bool isFourComponent() const;

    // Decodes into `picture` (of the header's size) from row `nextRow()` on, at least `rows`
    // rows (all that are left at most). False when the data is damaged or cut off; the decoder
    // is then done.
    bool decodeRows(RgbBitmap& picture, int rows);
    int nextRow() const;
    // Reads the rest of the data after the last row; false when it is damaged.
    bool finish();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace bq
