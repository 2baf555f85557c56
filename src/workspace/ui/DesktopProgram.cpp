#include "workspace/ui/DesktopProgram.h"

#include "core/ui/UserMessageDialog.h"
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
    m_interaction.attach(m_windows.mainWindow, m_windows.progressWindow);
    new ServiceWaitIndicator(m_windows.progressWindow, m_windows.mainWindow); // a child of the main window
    if (marketplace == MarketplaceCommands::Included)
        m_marketplace = new MarketplaceMenuHandlers(m_state, *m_windows.mainWindow, *m_windows.userMessageDialog,
                                                    *m_windows.settingsWindow, m_windowSteps);
}

DesktopProgram::~DesktopProgram()
{
    delete m_windows.mainWindow;
}

bq::StartupOutcome DesktopProgram::start(const QDateTime& now)
{
    m_windows.mainWindow->show();
    return bq::RunStartupSequence(m_state, startupSteps(), now);
}

void DesktopProgram::startInEventLoop()
{
    m_windows.mainWindow->show();
    QTimer::singleShot(0, m_windows.mainWindow, [this] {
        if (start() == bq::StartupOutcome::EndProgram)
            QApplication::exit(0);
    });
}

bq::StartupHooks& DesktopProgram::startupSteps()
{
    if (m_marketplace)
        return *m_marketplace;
    return m_windowSteps;
}
