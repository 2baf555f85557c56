#pragma once

#include "service/ServiceWait.h"

#include <QTimer>

// Stands for the progress window: takes input once a wait has lasted 50 ms, then presses "Mégse".
class CancellingWaitObserver final : public bq::ServiceWaitObserver {
public:
    void waitStarted(std::function<void()> cancel) override
    {
        ++started;
        QTimer::singleShot(50, [this, cancel] {
            m_takesInput = true;
            cancel();
        });
    }
    void waitEnded() override { ++ended; }
    bool takesInput() const override { return m_takesInput; }

    int started = 0;
    int ended = 0;

private:
    bool m_takesInput = false;
};
