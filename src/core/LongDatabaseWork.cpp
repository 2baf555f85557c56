/*
 * Runs a database job on a worker thread while the calling thread keeps the interface responsive.
 * A cancel from the progress window becomes an interrupt of the running SQLite statement. The
 * job's result reaches the caller through WorkEnd under a mutex, and the engine's progress handler
 * polls the shared stop flag.
 */
#include "core/LongDatabaseWork.h"

#include "core/UserInteraction.h"

#include <sqlite3.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace bq {

namespace {

int stopWhenAsked(void* stop)
{
    // A non-zero return makes SQLite abandon the running statement with SQLITE_INTERRUPT.
    return static_cast<const std::atomic<bool>*>(stop)->load() ? 1 : 0;
}

// The end of the work, told by its thread to the thread that waits for it.
class WorkEnd {
public:
    void reach(Status result)
    {
        const std::lock_guard lock(m_mutex);
        m_result = std::move(result);
        m_reached = true;
        m_changed.notify_one();
    }

    bool waitFor(std::chrono::milliseconds time)
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, time, [this] { return m_reached; });
    }

    Status result() const
    {
        const std::lock_guard lock(m_mutex);
        return m_result;
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_reached = false;
    Status m_result;
};

} // namespace

Status RunLongDatabaseWork(sqlite3* handle, UserInteraction& ui, const LongWorkTexts& texts,
                           std::chrono::milliseconds quietFor, const std::function<Status()>& work, bool* cancelled)
{
    std::atomic<bool> stop{false};
    const auto cancel = [&stop] { stop = true; };
    // With a positive quietFor, the window appears only when the work outlasts it, so a short job
    // shows nothing.
    bool shown = quietFor.count() <= 0;
    if (shown)
        ui.beginOpenEndedProgress(texts.running, cancel);
    // The handler is installed before the thread starts and removed after the join, so the stop
    // flag is checked every 1000 virtual-machine steps of the work.
    sqlite3_progress_handler(handle, 1000, &stopWhenAsked, &stop);
    WorkEnd end;
    std::thread worker([&work, &end] { end.reach(work()); });
    if (!shown && !end.waitFor(quietFor)) {
        ui.beginOpenEndedProgress(texts.running, cancel);
        shown = true;
    }
    if (shown) {
        // Wakes every 40 ms to let the interface handle its events until the work ends.
        while (!end.waitFor(std::chrono::milliseconds(40)))
            ui.keepResponsive();
    }
    worker.join();
    sqlite3_progress_handler(handle, 0, nullptr, nullptr);
    if (shown)
        ui.endOpenEndedProgress();
    Status result = end.result();
    // Only a failure after a cancel counts as cancelled; work that succeeded despite a late cancel
    // returns its own result.
    const bool stopped = !result && stop;
    if (cancelled)
        *cancelled = stopped;
    return stopped ? Status(Error{texts.cancelled}) : result;
}

} // namespace bq
