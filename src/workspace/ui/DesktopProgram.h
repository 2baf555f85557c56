#pragma once

#include "appstate/AppState.h"
#include "appstate/StartupSequence.h"
#include "core/ui/WindowInteraction.h"
#include "workspace/ui/ApplicationWindows.h"
#include "workspace/ui/MainWindowStartup.h"

#include <QDateTime>

#include <functional>

class DownloadMenuHandlers;
class MarketplaceMenuHandlers;

// The desktop program assembled on its folders: the user interaction of the windows, the
// process-wide state, every window, the marketplace commands and the start-up sequence. The
// program's main() and the window tests build it here, the same way.
class DesktopProgram final {
public:
    // Without the marketplace commands their menu entries stay disabled and the start-up skips
    // the reference refresh and the first login, so the windows can be examined with no service.
    enum class MarketplaceCommands { Included, LeftOut };

    explicit DesktopProgram(bq::AppFolders folders, const QString& serviceUrlOverride = QString(),
                            MarketplaceCommands marketplace = MarketplaceCommands::Included);
    ~DesktopProgram();
    DesktopProgram(const DesktopProgram&) = delete;
    DesktopProgram& operator=(const DesktopProgram&) = delete;

    // Shows the main window and runs the start-up sequence now.
    bq::StartupOutcome start(const QDateTime& now = QDateTime::currentDateTime());
    // Shows the main window and runs the start-up sequence once the event loop runs; the loop
    // ends when the sequence ends the program. `afterStart` runs once the sequence has run and
    // the program goes on.
    void startInEventLoop(std::function<void()> afterStart = {});
    // A message the user-message window shows once the start-up sequence has run (nothing when
    // empty).
    void tellAfterStart(const QString& text) { m_afterStartMessage = text; }

    bq::AppState& state() { return m_state; }
    WindowInteraction& interaction() { return m_interaction; }
    const ApplicationWindows& windows() const { return m_windows; }
    MainWindow& mainWindow() const { return *m_windows.mainWindow; }
    // Null when the marketplace commands were left out.
    MarketplaceMenuHandlers* marketplaceCommands() const { return m_marketplace; }
    DownloadMenuHandlers* downloadCommands() const { return m_downloads; }

private:
    bq::StartupHooks& startupSteps();

    WindowInteraction m_interaction;
    bq::AppState m_state;
    ApplicationWindows m_windows;
    MainWindowStartup m_windowSteps;
    MarketplaceMenuHandlers* m_marketplace = nullptr; // a child of the main window
    DownloadMenuHandlers* m_downloads = nullptr;      // a child of the main window
    QString m_afterStartMessage;
};
