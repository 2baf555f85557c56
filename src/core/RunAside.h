#pragma once

#include <future>
#include <system_error>
#include <type_traits>
#include <utility>

namespace bq {

// Runs `work` on a thread of its own and hands back its outcome. Where no thread can be had, the
// work runs on the thread that asks for the outcome, when it asks.
template <typename Work> std::future<std::invoke_result_t<Work&>> RunAside(Work work)
{
    try {
        // A copy goes to the thread, so that `work` is still whole when none can be had.
        return std::async(std::launch::async, work);
    } catch (const std::system_error&) {
        return std::async(std::launch::deferred, std::move(work));
    }
}

} // namespace bq
