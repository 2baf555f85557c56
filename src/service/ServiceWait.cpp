/*
 * Waits on a reply in a nested event loop. With no observer it shuts out user input and cannot be
 * cancelled; with one it reports the start and end of the wait and hands over a cancel callback
 * that aborts the reply.
 */
#include "service/ServiceWait.h"

#include <QEventLoop>
#include <QNetworkReply>
#include <QPointer>

#include <memory>

namespace bq {

namespace {
ServiceWaitObserver* g_observer = nullptr;
}

void SetServiceWaitObserver(ServiceWaitObserver* observer)
{
    g_observer = observer;
}

bool AwaitReply(QNetworkReply* reply)
{
    // A reply that has already finished needs no loop and counts as not cancelled.
    if (reply->isFinished())
        return true;
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    ServiceWaitObserver* observer = g_observer;
    if (!observer) {
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        return true;
    }
    // The observer may keep `cancel` past the wait; then it must do nothing.
    auto cancelled = std::make_shared<bool>(false);
    observer->waitStarted([guarded = QPointer<QNetworkReply>(reply), cancelled] {
        if (!guarded || guarded->isFinished())
            return;
        *cancelled = true;
        guarded->abort();
    });
    while (!reply->isFinished()) {
        // takesInput is asked again on every pass, so the observer can let input through or shut
        // it out in the middle of a wait.
        const QEventLoop::ProcessEventsFlags input
            = observer->takesInput() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents;
        loop.processEvents(input | QEventLoop::WaitForMoreEvents);
    }
    observer->waitEnded();
    // Aborting makes the reply finish and ends the loop; the result is false only when cancel ran
    // first.
    return !*cancelled;
}

} // namespace bq
