/*
 * An event filter that calls the callback on every Show event of the objects it is installed on.
 */
#pragma once

#include <QEvent>
#include <QObject>

#include <functional>

// Calls `shown` each time the watched window appears.
class ShowWatcher final : public QObject {
public:
    explicit ShowWatcher(std::function<void()> shown) : m_shown(std::move(shown)) { }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            m_shown();
        // The event always goes on to its target.
        return false;
    }

private:
    std::function<void()> m_shown;
};
