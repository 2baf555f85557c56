/*
 * The probe is armed by startupDone and then waits, through an event filter, for the main window's
 * next paint. After that paint pass it prints the milliseconds since launch and ends the program.
 */
#include "app/StartupProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

#include <chrono>

std::optional<qint64> StartupProbe::LaunchTimeFromEnvironment()
{
    bool ok = false;
    const qint64 launchNs = qEnvironmentVariable(VariableName).toLongLong(&ok);
    // An unset variable reads as an empty string, which fails the conversion; zero and negative
    // values are rejected as well.
    if (!ok || launchNs <= 0)
        return std::nullopt;
    return launchNs;
}

StartupProbe::StartupProbe(QWidget& mainWindow, qint64 launchNs)
    : QObject(&mainWindow), m_mainWindow(mainWindow), m_launchNs(launchNs)
{
    m_mainWindow.installEventFilter(this);
}

void StartupProbe::startupDone()
{
    m_armed = true;
    // Requests a repaint, so the armed filter sees a paint even if nothing else would trigger one.
    m_mainWindow.update();
}

bool StartupProbe::eventFilter(QObject* watched, QEvent* event)
{
    if (m_armed && watched == &m_mainWindow && event->type() == QEvent::Paint) {
        m_armed = false;
        // The children paint in the same pass, after the window itself: the report waits for it.
        QTimer::singleShot(0, this, &StartupProbe::report);
    }
    return QObject::eventFilter(watched, event);
}

void StartupProbe::report()
{
    const qint64 nowNs
        = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
              .count();
    // Integer division truncates, so 1999999 ns after launch prints 1.
    QTextStream(stdout) << "startup-ms: " << (nowNs - m_launchNs) / 1000000 << Qt::endl;
    QCoreApplication::exit(0);
}
