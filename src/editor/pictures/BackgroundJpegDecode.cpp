/*
 * Runs a JpegRowDecoder into an RgbBitmap in bands of rows on a worker thread. It publishes the
 * count of decoded rows through an atomic that waiting callers block on. The count only rises
 * until it may become Failed, and each store is followed by notify_all so waitForRows wakes.
 * succeeded joins the thread before reading m_finished, which only run writes.
 */
#include "editor/pictures/BackgroundJpegDecode.h"

#include <system_error>

namespace bq {

namespace {

// Rows decoded between two reports to the waiting side.
constexpr int RowsPerBand = 16;

} // namespace

BackgroundJpegDecode::BackgroundJpegDecode(JpegRowDecoder& decoder, RgbBitmap& picture)
    : m_decoder(decoder), m_picture(picture)
{
    try {
        // If no thread can be started, run works here instead, so the whole picture is decoded
        // before the constructor returns.
        m_thread = std::thread([this] { run(); });
    } catch (const std::system_error&) {
        run(); // no thread to be had: decoded here, before the caller goes on
    }
}

BackgroundJpegDecode::~BackgroundJpegDecode()
{
    m_stop.store(true, std::memory_order_relaxed);
    if (m_thread.joinable())
        m_thread.join();
}

void BackgroundJpegDecode::run()
{
    const int height = m_decoder.height();
    while (m_decoder.nextRow() < height) {
        // A stop request also sets Failed, so a waiter is woken rather than left blocking.
        if (m_stop.load(std::memory_order_relaxed) || !m_decoder.decodeRows(m_picture, RowsPerBand)) {
            m_rowsDone.store(Failed, std::memory_order_release);
            m_rowsDone.notify_all();
            return;
        }
        // This release store makes the rows just written visible to a waitForRows that acquires
        // the count.
        m_rowsDone.store(m_decoder.nextRow(), std::memory_order_release);
        m_rowsDone.notify_all();
    }
    m_finished = m_decoder.finish();
}

bool BackgroundJpegDecode::waitForRows(int rows)
{
    int done = m_rowsDone.load(std::memory_order_acquire);
    while (done != Failed && done < rows) {
        // wait returns once the value differs from `done`, so the loop reloads it and checks
        // again.
        m_rowsDone.wait(done, std::memory_order_acquire);
        done = m_rowsDone.load(std::memory_order_acquire);
    }
    return done != Failed;
}

bool BackgroundJpegDecode::succeeded()
{
    if (m_thread.joinable())
        m_thread.join();
    return m_rowsDone.load(std::memory_order_acquire) != Failed && m_finished;
}

} // namespace bq
