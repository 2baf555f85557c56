#pragma once

#include "service/ServiceWait.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>

class ProgressWindow;

// Shows the progress window with "Mégse" when a call has waited on the service longer than a
// moment, so a slow service never leaves a window that looks frozen; "Mégse" ends the newest
// waiting call.
class ServiceWaitIndicator final : public QObject, public bq::ServiceWaitObserver {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds ShowAfter{400};

    explicit ServiceWaitIndicator(ProgressWindow* progress, QObject* parent = nullptr);
    ~ServiceWaitIndicator() override;

    void waitStarted(std::function<void()> cancel) override;
    void waitEnded() override;
    bool takesInput() const override { return m_shown; }

private:
    void show();

    QPointer<ProgressWindow> m_progress;
    QTimer m_delay;
    QList<std::function<void()>> m_cancels; // one per wait in progress, the newest last
    bool m_shown = false;
};
