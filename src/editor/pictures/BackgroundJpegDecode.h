#pragma once

#include "editor/pictures/JpegRowDecoder.h"
#include "editor/pictures/RgbBitmap.h"

#include <atomic>
#include <thread>

namespace bq {

// Decodes a picture on a thread of its own while the caller works on the rows already done (the
// size limit's steps encode while they decode). The decoder has read the header and `picture`
// has its size; both stay untouched by the caller until the decode is over, except for reading
// the rows waitForRows() has granted.
class BackgroundJpegDecode final {
public:
    BackgroundJpegDecode(JpegRowDecoder& decoder, RgbBitmap& picture);
    // Stops the decoding (when it still runs) and waits for the thread.
    ~BackgroundJpegDecode();
    BackgroundJpegDecode(const BackgroundJpegDecode&) = delete;
    BackgroundJpegDecode& operator=(const BackgroundJpegDecode&) = delete;

    // Waits until the first `rows` rows are decoded; false when the data is damaged.
    bool waitForRows(int rows);
    // Waits for the whole decode, the data after the last row included; false when anything of
    // it is damaged (rows granted before are then not the picture's).
    bool succeeded();

private:
    static constexpr int Failed = -1;
    void run();

    JpegRowDecoder& m_decoder;
    RgbBitmap& m_picture;
    std::atomic<int> m_rowsDone{0};
    std::atomic<bool> m_stop{false};
    bool m_finished = false;
    std::thread m_thread;
};

} // namespace bq
