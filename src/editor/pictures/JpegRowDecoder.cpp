/*
 * Wraps libjpeg decompression behind an opaque State. readHeader parses the header. decodeRows
 * starts the decompression on its first call and then reads further rows straight into the
 * caller's bitmap. finish reads the data after the last row. Every method that calls into libjpeg
 * first sets the jump point, because an error or warning leaves through a longjmp to it; after
 * that, `failed` makes every later call return false.
 */
#include "editor/pictures/JpegRowDecoder.h"

#include "editor/pictures/JpegLibraryErrors.h"

#include <algorithm>
#include <vector>

namespace bq {

struct JpegRowDecoder::State {
    jpeg_decompress_struct info{};
    JpegLibraryErrors errors;
    bool started = false;
    bool failed = false;
    int width = 0;
    int height = 0;
    bool fourComponent = false;
    std::vector<JSAMPROW> rows;
};

JpegRowDecoder::JpegRowDecoder() : m_state(std::make_unique<State>())
{
    m_state->info.err = m_state->errors.attach(true);
    if (setjmp(m_state->errors.jump)) {
        m_state->failed = true;
        return;
    }
    jpeg_create_decompress(&m_state->info);
}

JpegRowDecoder::~JpegRowDecoder()
{
    jpeg_destroy_decompress(&m_state->info);
}

int JpegRowDecoder::width() const
{
    return m_state->width;
}

int JpegRowDecoder::height() const
{
    return m_state->height;
}

bool JpegRowDecoder::isFourComponent() const
{
    return m_state->fourComponent;
}

int JpegRowDecoder::nextRow() const
{
    // output_scanline only counts rows once decompression has started.
    return m_state->started ? int(m_state->info.output_scanline) : 0;
}

bool JpegRowDecoder::readHeader(QByteArrayView jpeg)
{
    State& state = *m_state;
    if (state.failed || jpeg.isEmpty())
        return false;
    if (setjmp(state.errors.jump)) {
        state.failed = true;
        jpeg_abort_decompress(&state.info);
        return false;
    }
    jpeg_mem_src(&state.info, reinterpret_cast<const unsigned char*>(jpeg.data()),
                 static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&state.info, TRUE);
    state.width = int(state.info.image_width);
    state.height = int(state.info.image_height);
    state.fourComponent = state.info.jpeg_color_space == JCS_CMYK || state.info.jpeg_color_space == JCS_YCCK;
    return RgbBitmap::SizeAllowed(state.width, state.height);
}

bool JpegRowDecoder::decodeRows(RgbBitmap& picture, int rows)
{
    State& state = *m_state;
    if (state.failed || state.fourComponent || picture.width() != state.width || picture.height() != state.height)
        return false;
    if (setjmp(state.errors.jump)) {
        state.failed = true;
        jpeg_abort_decompress(&state.info);
        return false;
    }
    // The row table points into the picture given on the first call, so later calls must pass that
    // same bitmap; the size check cannot tell apart two bitmaps of one size.
    if (!state.started) {
        state.info.out_color_space = JCS_EXT_RGB;
        jpeg_start_decompress(&state.info);
        state.started = true;
        state.rows.resize(size_t(state.height));
        for (int y = 0; y < state.height; ++y)
            state.rows[size_t(y)] = picture.scanLine(y);
    }
    // Example: height 100, 96 rows done and rows 16 give end 100, so the last band is short.
    const int end = std::min(state.height, int(state.info.output_scanline) + rows);
    // jpeg_read_scanlines may return fewer rows than asked, so it is called until `end` is
    // reached, each time from the next unread row.
    while (int(state.info.output_scanline) < end) {
        const int next = int(state.info.output_scanline);
        jpeg_read_scanlines(&state.info, state.rows.data() + next, JDIMENSION(end - next));
    }
    return true;
}

bool JpegRowDecoder::finish()
{
    State& state = *m_state;
    // jpeg_finish_decompress needs every row read. Because warnings stop the work, damage after
    // the last row fails here.
    if (state.failed || !state.started || int(state.info.output_scanline) < state.height)
        return false;
    if (setjmp(state.errors.jump)) {
        state.failed = true;
        jpeg_abort_decompress(&state.info);
        return false;
    }
    jpeg_finish_decompress(&state.info);
    return true;
}

} // namespace bq
