#pragma once

#include <QObject>
#include <QtGlobal>

#include <optional>

class QWidget;

// Measures the program's start for the start-up benchmark. When the environment variable
// BRONTALQOR_STARTUP_PROBE holds the moment the program was launched (nanoseconds since the
// epoch, as `date +%s%N` prints it), the program prints "startup-ms: N", the milliseconds from
// then until the main window has painted after the start-up sequence, and ends.
class StartupProbe final : public QObject {
public:
    static constexpr const char* VariableName = "BRONTALQOR_STARTUP_PROBE";

    // The launch moment from the environment; nothing when the variable is not set or not a number.
    static std::optional<qint64> LaunchTimeFromEnvironment();

    StartupProbe(QWidget& mainWindow, qint64 launchNs);

    // The start-up sequence has run: the probe reports at the main window's next paint.
    void startupDone();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void report();

    QWidget& m_mainWindow;
    qint64 m_launchNs;
    bool m_armed = false;
};
