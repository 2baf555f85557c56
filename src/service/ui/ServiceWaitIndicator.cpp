/*
 * Watches calls that wait on the service and puts the progress window up only when a wait lasts
 * past the delay. Each started wait pushes its cancel action; each ended wait pops the newest, and
 * the window closes once none are left. Waits can nest, so the window stays up across them and its
 * cancel button stops the innermost.
 */
#include "service/ui/ServiceWaitIndicator.h"

#include "core/ui/ProgressWindow.h"

using namespace Qt::StringLiterals;

ServiceWaitIndicator::ServiceWaitIndicator(ProgressWindow* progress, QObject* parent)
    : QObject(parent), m_progress(progress)
{
    m_delay.setSingleShot(true);
    m_delay.setInterval(ShowAfter);
    connect(&m_delay, &QTimer::timeout, this, &ServiceWaitIndicator::show);
    bq::SetServiceWaitObserver(this);
}

ServiceWaitIndicator::~ServiceWaitIndicator()
{
    bq::SetServiceWaitObserver(nullptr);
}

void ServiceWaitIndicator::waitStarted(std::function<void()> cancel)
{
    m_cancels.append(std::move(cancel));
    // Only the first wait of a nested run starts the timer; later ones just add their cancel
    // action.
    if (!m_shown && !m_delay.isActive())
        m_delay.start();
}

void ServiceWaitIndicator::waitEnded()
{
    if (!m_cancels.isEmpty())
        m_cancels.removeLast();
    if (!m_cancels.isEmpty())
        return;
    m_delay.stop();
    if (m_shown && m_progress)
        m_progress->endWait();
    m_shown = false;
}

void ServiceWaitIndicator::show()
{
    // The timer can fire after the last wait has ended, or after the progress window is gone; both
    // show nothing.
    if (m_cancels.isEmpty() || !m_progress)
        return;
    m_shown = true;
    m_progress->beginWait(u"Várakozás a Marlio szolgáltatás válaszára..."_s, [this] {
        if (!m_cancels.isEmpty())
            m_cancels.last()();
    });
}
