/*
 * Turns the main window's marketplace menu signals into calls on the marketplace services in the
 * shared app state, and serves as the login flow's view: the flow calls back here to run the
 * dialog, show messages, mark the logged-in state and end the program. As start-up hooks it runs
 * the refresh and the first login itself and passes every other step on to the window's own hooks.
 * State shared with the start-up sequence is kept in two flags: whether the program end was asked
 * for, and the online-correction choice.
 */
#include "service/ui/MarketplaceMenuHandlers.h"

#include "appstate/AppState.h"
#include "core/UserInteraction.h"
#include "core/ui/UserMessageDialog.h"
#include "refdata/RefreshSettings.h"
#include "refdata/ui/SettingsWindow.h"
#include "service/ui/LoginDialog.h"
#include "workspace/ui/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

MarketplaceMenuHandlers::MarketplaceMenuHandlers(bq::AppState& state, MainWindow& mainWindow,
                                                 UserMessageDialog& messageWindow, SettingsWindow& settingsWindow,
                                                 bq::StartupHooks& windowSteps)
    : QObject(&mainWindow)
    , m_state(state)
    , m_main(mainWindow)
    , m_message(messageWindow)
    , m_settingsWindow(settingsWindow)
    , m_windowSteps(windowSteps)
{
    // Parenting to the main window ties this object's lifetime to it, so these connections end
    // with the window.
    connect(&m_main, &MainWindow::loginRequested, this, &MarketplaceMenuHandlers::StartLogin);
    connect(&m_main, &MainWindow::logoutRequested, this, &MarketplaceMenuHandlers::Logout);
    connect(&m_main, &MainWindow::referenceRefreshRequested, this, &MarketplaceMenuHandlers::refreshFromMenu);
    connect(&m_main, &MainWindow::settingsRequested, this, &MarketplaceMenuHandlers::editSettings);
    connect(&m_main, &MainWindow::deliveryTemplatesRequested, this,
            &MarketplaceMenuHandlers::DownloadDeliveryTemplates);
    // The title set below overwrites whatever setLoggedIn wrote, so the program name is shown
    // until a login in this run changes it.
    m_main.enableMarketplaceCommands();
    setLoggedIn(false);
    m_main.setWindowTitle(u"Brontal Qor"_s);
}

void MarketplaceMenuHandlers::StartLogin()
{
    m_state.marketplace.login().StartLogin(*this);
}

void MarketplaceMenuHandlers::Logout()
{
    m_state.marketplace.login().Logout(*this);
}

void MarketplaceMenuHandlers::refreshFromMenu()
{
    // The wait cursor is only held while the busy window is being shown; the refresh itself runs
    // after the cursor is restored, with the busy window open until it returns.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_message.showBusy(u"Adatok frissítése..."_s, u"Frissítés"_s);
    QApplication::restoreOverrideCursor();
    // All three parts of the reference data are refreshed: categories, countries and regions, and
    // the lists.
    const bq::Status done = m_state.marketplace.refresh().RefreshReferenceData(true, true, true);
    m_message.restoreAndClose();
    if (!done)
        m_state.ui.error(done.errorText());
}

void MarketplaceMenuHandlers::editSettings()
{
    // A stored interval with no matching position (negative result) leaves the choice at whatever
    // the window last showed.
    const bq::RefreshSettings current = bq::RefreshSettings::Read(m_state.settings);
    const int position = bq::RefreshSettings::PositionOfInterval(current.intervalDays);
    if (position >= 0)
        m_settingsWindow.refreshIntervalChoice->setCurrentIndex(position);
    m_settingsWindow.onlineCorrectionCheck->setChecked(current.onlineCorrection);
    // Cancelling leaves both the stored settings and the in-memory online-correction flag
    // untouched.
    if (m_settingsWindow.exec() != QDialog::Accepted)
        return;
    if (bq::Status written
        = bq::RefreshSettings::Write(m_state.settings, m_settingsWindow.refreshIntervalChoice->currentIndex(),
                                     m_settingsWindow.onlineCorrectionCheck->isChecked());
        !written)
        m_state.ui.error(written.errorText());
    // Taken from the window even when the write above failed, so the running program follows the
    // user's choice.
    m_onlineCorrection = m_settingsWindow.onlineCorrectionCheck->isChecked();
}

void MarketplaceMenuHandlers::DownloadDeliveryTemplates()
{
    m_state.marketplace.DownloadDeliveryTemplates(*this);
}

// True for any close but Rejected, so a refused login (the dialog's Aborted code) still counts as
// a completed dialog; only Cancel gives false.
bool MarketplaceMenuHandlers::runLoginDialog(bq::LoginSession& session)
{
    LoginDialog dialog(session, m_state.ui, &m_main);
    return dialog.exec() != QDialog::Rejected;
}

// The text goes both to the shared message and to the window's own text box; the window is not
// opened here.
void MarketplaceMenuHandlers::setUserMessage(const QString& text, const QString& caption)
{
    UserMessageDialog::SharedMessage() = text;
    m_message.messageText->setPlainText(text);
    m_message.setWindowTitle(caption);
}

void MarketplaceMenuHandlers::showUserMessage(const QString& text)
{
    // Any busy state of the window is ended first, and then it is run as a modal dialog until the
    // user closes it.
    m_message.restoreAndClose();
    UserMessageDialog::SharedMessage() = text;
    m_message.setModal(true);
    m_message.exec();
}

void MarketplaceMenuHandlers::LoggedInHighlight()
{
    m_main.showLoggedIn(true);
}

void MarketplaceMenuHandlers::LoggedOutHighlight()
{
    m_main.showLoggedIn(false);
}

void MarketplaceMenuHandlers::setLoggedIn(bool loggedIn)
{
    if (loggedIn)
        LoggedInHighlight();
    else
        LoggedOutHighlight();
    // The title only switches after a login has happened in this run, so before that the program
    // name from the constructor stays.
    if (m_state.marketplace.session().state().loggedInThisRun)
        m_main.setWindowTitle(loggedIn ? bq::LoginFlow::LoggedInTitle() : bq::LoginFlow::LoggedOutTitle());
}

void MarketplaceMenuHandlers::endProgram()
{
    // Set before exiting so startLogin, called during start-up, can tell its caller to stop the
    // remaining steps.
    m_endRequested = true;
    QApplication::exit(0);
}

void MarketplaceMenuHandlers::showRefreshMessage()
{
    m_windowSteps.showRefreshMessage();
}

void MarketplaceMenuHandlers::refreshReferenceData(bool refreshCategories, bool checkCountriesRegions, bool loadLists)
{
    // Painting the message window right away makes it show its current text before the blocking
    // refresh starts.
    m_message.repaint();
    (void)m_state.marketplace.RefreshReferenceData(refreshCategories, checkCountriesRegions, loadLists);
}

void MarketplaceMenuHandlers::applyOnlineCorrection(bool on)
{
    // Remembered here as well as passed on, so onlineCorrection() reports the value the start-up
    // sequence applied.
    m_onlineCorrection = on;
    m_windowSteps.applyOnlineCorrection(on);
}

void MarketplaceMenuHandlers::layoutPanels()
{
    m_windowSteps.layoutPanels();
}

void MarketplaceMenuHandlers::enableCsvExport()
{
    m_windowSteps.enableCsvExport();
}

void MarketplaceMenuHandlers::switchToListingView()
{
    m_windowSteps.switchToListingView();
}

// Example: if the login flow calls endProgram while the first login runs, this returns false and
// start-up goes no further.
bool MarketplaceMenuHandlers::startLogin()
{
    StartLogin();
    return !m_endRequested;
}

void MarketplaceMenuHandlers::restoreMessageWindow()
{
    m_windowSteps.restoreMessageWindow();
}

void MarketplaceMenuHandlers::arrangeToolbar()
{
    m_windowSteps.arrangeToolbar();
}

void MarketplaceMenuHandlers::applyColumnChoices()
{
    m_windowSteps.applyColumnChoices();
}
