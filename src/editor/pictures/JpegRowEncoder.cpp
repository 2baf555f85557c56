/*
 * Wraps libjpeg compression behind an opaque State. start sets the size and settings and begins
 * compressing, encodeRows feeds scan lines up to a row, and finish ends the stream. Output goes
 * through ByteArrayDestination into the caller's QByteArray, which grows by doubling and is
 * trimmed to the written bytes at the end. Each method that calls libjpeg sets the jump point
 * first. After an error, `failed` refuses all later calls. finish clears `started`, so a new
 * picture can be started.
 */
#include "editor/pictures/JpegRowEncoder.h"

#include "editor/pictures/JpegLibraryErrors.h"

#include <jerror.h>

#include <algorithm>
#include <new>
#include <vector>

namespace bq {

namespace {

// The quality from which libjpeg-turbo's encoder uses the accurate forward DCT.
constexpr int AccurateDctQuality = 96;
// The buffer's first size when `out` has less capacity than this.
constexpr qsizetype FirstBufferBytes = 64 * 1024;

// libjpeg's output into a QByteArray that doubles as it fills.
struct ByteArrayDestination {
    // Kept as the first member, because libjpeg holds a pointer to `manager` and of() turns that
    // pointer back into the whole struct.
    jpeg_destination_mgr manager{};
    QByteArray* out = nullptr;

    static ByteArrayDestination& of(j_compress_ptr info)
    {
        return *reinterpret_cast<ByteArrayDestination*>(info->dest);
    }
    void point(qsizetype used)
    {
        manager.next_output_byte = reinterpret_cast<JOCTET*>(out->data()) + used;
        manager.free_in_buffer = size_t(out->size() - used);
    }
};

} // namespace

struct JpegRowEncoder::State {
    jpeg_compress_struct info{};
    JpegLibraryErrors errors;
    ByteArrayDestination destination;
    bool created = false;
    bool started = false;
    bool failed = false;
};

JpegRowEncoder::JpegRowEncoder() : m_state(std::make_unique<State>())
{
    m_state->info.err = m_state->errors.attach(false);
    if (setjmp(m_state->errors.jump)) {
        m_state->failed = true;
        return;
    }
    jpeg_create_compress(&m_state->info);
    // The destructor destroys the compressor only when creation got this far.
    m_state->created = true;
    ByteArrayDestination& destination = m_state->destination;
    destination.manager.init_destination = [](j_compress_ptr info) {
        ByteArrayDestination& self = ByteArrayDestination::of(info);
        // Output starts at byte 0 of a buffer sized to the larger of `out`'s capacity and 64 KiB,
        // so memory already held by `out` is used.
        self.out->resize(std::max(self.out->capacity(), FirstBufferBytes));
        self.point(0);
    };
    destination.manager.empty_output_buffer = [](j_compress_ptr info) -> boolean {
        ByteArrayDestination& self = ByteArrayDestination::of(info);
        // libjpeg calls this only when the buffer is full, so the size equals the bytes written.
        // For example, 65536 written grows it to 131072, with 65536 free from byte 65536.
        const qsizetype used = self.out->size();
        bool grown = true;
        try {
            self.out->resize(used * 2);
        } catch (const std::bad_alloc&) {
            grown = false;
        }
        if (!grown) {
            info->err->msg_code = JERR_OUT_OF_MEMORY;
            // error_exit jumps back to the calling method, so the return below is reached only
            // when the buffer grew.
            info->err->error_exit(reinterpret_cast<j_common_ptr>(info));
        }
        self.point(used);
        return TRUE;
    };
    destination.manager.term_destination = [](j_compress_ptr info) {
        ByteArrayDestination& self = ByteArrayDestination::of(info);
        // Drops the unwritten tail: 131072 bytes with 30000 free leave 101072.
        self.out->truncate(self.out->size() - qsizetype(self.manager.free_in_buffer));
    };
    m_state->info.dest = &destination.manager;
}

JpegRowEncoder::~JpegRowEncoder()
{
    if (m_state->created)
        jpeg_destroy_compress(&m_state->info);
}

int JpegRowEncoder::nextRow() const
{
    return m_state->started ? int(m_state->info.next_scanline) : 0;
}

bool JpegRowEncoder::start(int width, int height, int quality, QByteArray& out)
{
    State& state = *m_state;
    if (state.failed || !state.created || state.started || !RgbBitmap::SizeAllowed(width, height))
        return false;
    const int limitedQuality = std::clamp(quality, 1, 100);
    if (setjmp(state.errors.jump)) {
        state.failed = true;
        jpeg_abort_compress(&state.info);
        return false;
    }
    // Set before jpeg_start_compress, which calls init_destination.
    state.destination.out = &out;
    jpeg_compress_struct& info = state.info;
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    // jpeg_set_defaults bases its choices on the input colour space, so that colour space is set
    // first.
    info.in_color_space = JCS_EXT_RGB;
    info.input_components = RgbBitmap::BytesPerPixel;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, limitedQuality, TRUE);
    info.dct_method = limitedQuality >= AccurateDctQuality ? JDCT_ISLOW : JDCT_FASTEST;
    jpeg_set_colorspace(&info, JCS_YCbCr);
    // jpeg_set_colorspace rewrites each component's sampling, so the 2×2 luma and 1×1 chroma
    // factors are set after it.
    info.comp_info[0].h_samp_factor = 2;
    info.comp_info[0].v_samp_factor = 2;
    for (int component = 1; component < 3; ++component) {
        info.comp_info[component].h_samp_factor = 1;
        info.comp_info[component].v_samp_factor = 1;
    }
    jpeg_start_compress(&info, TRUE);
    state.started = true;
    return true;
}

bool JpegRowEncoder::encodeRows(const RgbBitmap& picture, int endRow)
{
    State& state = *m_state;
    if (state.failed || !state.started || picture.width() != int(state.info.image_width)
        || picture.height() != int(state.info.image_height))
        return false;
    // An endRow past the picture's height is limited to it; rows already encoded are not written
    // again.
    const int end = std::min(endRow, picture.height());
    if (setjmp(state.errors.jump)) {
        state.failed = true;
        jpeg_abort_compress(&state.info);
        return false;
    }
    while (int(state.info.next_scanline) < end) {
        const int next = int(state.info.next_scanline);
        // libjpeg takes the rows as writable pointers but only reads them.
        JSAMPROW row = const_cast<JSAMPROW>(picture.scanLine(next));
        jpeg_write_scanlines(&state.info, &row, 1);
    }
    return true;
}

bool JpegRowEncoder::finish()
{
    State& state = *m_state;
    // jpeg_finish_compress needs every row written, so an unfinished picture is refused before
    // calling it.
    if (state.failed || !state.started || state.info.next_scanline < state.info.image_height)
        return false;
    if (setjmp(state.errors.jump)) {
        state.failed = true;
        jpeg_abort_compress(&state.info);
        return false;
    }
    jpeg_finish_compress(&state.info);
    state.started = false;
    return true;
}

} // namespace bq
