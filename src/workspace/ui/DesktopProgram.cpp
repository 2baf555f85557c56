/*
 * Builds the program's state, windows and command handlers, and runs the start-up sequence.
 * Members are initialised in declaration order: m_interaction before m_state, which takes it, then
 * the windows built from the state, then the window start-up steps built on two of those windows.
 * The marketplace and download handlers exist only when the marketplace commands are included, and
 * startupSteps then uses the marketplace handler as the start-up hooks.
 */
#include "workspace/ui/DesktopProgram.h"

#include "core/ui/UserMessageDialog.h"
#include "download/ui/DownloadMenuHandlers.h"
#include "service/ui/MarketplaceMenuHandlers.h"
#include "service/ui/ServiceWaitIndicator.h"
#include "workspace/ui/MainWindow.h"

#include <QApplication>
#include <QTimer>

DesktopProgram::DesktopProgram(bq::AppFolders folders, const QString& serviceUrlOverride,
                               MarketplaceCommands marketplace)
    : m_state(std::move(folders), m_interaction, serviceUrlOverride)
    , m_windows(ApplicationWindows::Create(m_state))
    , m_windowSteps(*m_windows.mainWindow, *m_windows.userMessageDialog)
{
    // The windows can only be attached once m_windows has been created.
    m_interaction.attach(m_windows.mainWindow, m_windows.progressWindow);
    // No pointer is kept; the main window owns the indicator.
    new ServiceWaitIndicator(m_windows.progressWindow, m_windows.mainWindow); // a child of the main window
    if (marketplace == MarketplaceCommands::Included) {
        m_marketplace = new MarketplaceMenuHandlers(m_state, *m_windows.mainWindow, *m_windows.userMessageDialog,
                                                    *m_windows.settingsWindow, m_windowSteps);
        m_downloads
            = new DownloadMenuHandlers(m_state, *m_windows.mainWindow, *m_marketplace, *m_windows.downloadFilterDialog,
                                       *m_windows.priceComparisonDownloadDialog);
    }
}

DesktopProgram::~DesktopProgram()
{
    // Deleting the main window also deletes the children parented to it, such as the wait
    // indicator and the command handlers.
    delete m_windows.mainWindow;
}

bq::StartupOutcome DesktopProgram::start(const QDateTime& now)
{
    m_windows.mainWindow->show();
    const bq::StartupOutcome outcome = bq::RunStartupSequence(m_state, startupSteps(), now);
    // The message is shown only when start-up left the program running and a text was set.
    if (outcome == bq::StartupOutcome::Running && !m_afterStartMessage.isEmpty()) {
        UserMessageDialog::SharedMessage() = m_afterStartMessage;
        m_windows.userMessageDialog->show();
    }
    return outcome;
}

void DesktopProgram::startInEventLoop(std::function<void()> afterStart)
{
    m_windows.mainWindow->show();
    // A zero-delay single shot runs once the event loop is processing events. Using the main
    // window as context drops the call if the window is destroyed first.
    QTimer::singleShot(0, m_windows.mainWindow, [this, afterStart = std::move(afterStart)] {
        if (start() == bq::StartupOutcome::EndProgram)
            QApplication::exit(0);
        else if (afterStart)
            afterStart();
    });
}

bq::StartupHooks& DesktopProgram::startupSteps()
{
    if (m_marketplace)
        return *m_marketplace;
    return m_windowSteps;
}
