#include "workspace/ui/MainWindowStartup.h"

#include "core/ui/UserMessageDialog.h"
#include "workspace/ui/MainWindow.h"

#include <QAction>

using namespace Qt::StringLiterals;

MainWindowStartup::MainWindowStartup(MainWindow& mainWindow, UserMessageDialog& messageWindow)
    : m_main(mainWindow), m_message(messageWindow)
{
}

void MainWindowStartup::showRefreshMessage()
{
    m_message.showBusy(u"Adatok frissítése..."_s);
}

void MainWindowStartup::layoutPanels()
{
    m_main.layoutForStartup();
}

void MainWindowStartup::enableCsvExport()
{
    m_main.enableCsvExport();
}

void MainWindowStartup::switchToListingView()
{
    m_main.showListingPanels();
}

void MainWindowStartup::restoreMessageWindow()
{
    m_message.restoreAndClose();
}

void MainWindowStartup::arrangeToolbar()
{
    m_main.showStartupToolbar();
}

void MainWindowStartup::applyColumnChoices()
{
    m_main.applyStoredColumnChoices();
}
