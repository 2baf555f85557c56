#pragma once

#include "editor/pictures/RgbBitmap.h"

#include <QByteArray>

#include <memory>

namespace bq {

// Encodes 24-bit RGB rows as a JPEG a band of rows at a time, over libjpeg with the settings of
// JpegCodec::Encode (baseline, 2×2 chroma subsampling, libjpeg-turbo's standard tables and DCT
// choice for the quality), so that the bytes are the same; rows can be given as they are made.
class JpegRowEncoder final {
public:
    JpegRowEncoder();
    ~JpegRowEncoder();
    JpegRowEncoder(const JpegRowEncoder&) = delete;
    JpegRowEncoder& operator=(const JpegRowEncoder&) = delete;

    // Starts a picture of `width` × `height` at `quality` (limited to 1–100), written into `out`
    // (its memory is reused); `out` must stay until finish().
    bool start(int width, int height, int quality, QByteArray& out);
    // Encodes rows [nextRow(), endRow) of `picture` (of the started size).
    bool encodeRows(const RgbBitmap& picture, int endRow);
    int nextRow() const;
    // Ends the picture after its last row; `out` then holds exactly the JPEG.
    bool finish();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace bq
