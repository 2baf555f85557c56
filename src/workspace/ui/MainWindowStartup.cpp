/*
 * Carries out the main window's start-up steps by forwarding each hook of bq::StartupHooks to the
 * main window or to the message window. It only holds references to the two windows, so both must
 * outlive it. The order of the steps is left to whoever calls the hooks.
 */
#include "workspace/ui/MainWindowStartup.h"

#include "core/ui/TOKRightDlg.h"
#include "workspace/ui/TForm1.h"
#include "workspace/ui/TFrame1.h"

#include <QAction>

using namespace Qt::StringLiterals;

// Stores references only and creates no widgets, so constructing it has no visible effect.
MainWindowStartup::MainWindowStartup(TForm1& mainWindow, TOKRightDlg& messageWindow)
    : m_main(mainWindow), m_message(messageWindow)
{
}

void MainWindowStartup::showRefreshMessage()
{
    m_message.showBusy(u"Adatok frissítése..."_s);
}

void MainWindowStartup::layoutPanels()
{
    m_main.ResizePanel(true);
    m_main.Panel1->show();
}

void MainWindowStartup::enableCsvExport()
{
    m_main.CsvExport->setEnabled(true);
}

// Hides the sold-items panel, then shows the listing panel and the search frame, so the start
// screen always opens on the listings.
void MainWindowStartup::switchToListingView()
{
    m_main.Panel9->hide();
    m_main.Panel1->show();
    m_main.SearchFrame->show();
}

void MainWindowStartup::restoreMessageWindow()
{
    m_message.restoreAndClose();
}

void MainWindowStartup::arrangeToolbar()
{
    m_main.ShowStartupToolbar();
}

void MainWindowStartup::applyColumnChoices()
{
    m_main.ApplyStoredColumnChoices();
}
