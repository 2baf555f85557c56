#include "service/ui/MarketplaceMenuHandlers.h"

#include "appstate/AppState.h"
#include "core/UserInteraction.h"
#include "core/ui/TOKRightDlg.h"
#include "refdata/RefreshSettings.h"
#include "refdata/ui/TForm13.h"
#include "service/ui/TPasswordDlg.h"
#include "workspace/ui/TForm1.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

MarketplaceMenuHandlers::MarketplaceMenuHandlers(bq::AppState& state, TForm1& mainWindow, TOKRightDlg& messageWindow,
                                                 TForm13& settingsWindow, bq::StartupHooks& windowSteps)
    : QObject(&mainWindow),
      m_state(state),
      m_main(mainWindow),
      m_message(messageWindow),
      m_settingsWindow(settingsWindow),
      m_windowSteps(windowSteps)
{
    const auto handle = [this](QAction* action, void (MarketplaceMenuHandlers::*handler)()) {
        action->setEnabled(true);
        connect(action, &QAction::triggered, this, handler);
    };
    handle(m_main.FileLogin, &MarketplaceMenuHandlers::StartLogin);
    handle(m_main.FileLogout, &MarketplaceMenuHandlers::Logout);
    handle(m_main.Update, &MarketplaceMenuHandlers::UpdateClick);
    handle(m_main.Belltsok1, &MarketplaceMenuHandlers::Belltsok1Click);
    handle(m_main.Szlltsisablonokletltse1, &MarketplaceMenuHandlers::DownloadDeliveryTemplates);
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

void MarketplaceMenuHandlers::UpdateClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_message.showBusy(u"Adatok frissítése..."_s, u"Frissítés"_s);
    QApplication::restoreOverrideCursor();
    const bq::Status done = m_state.marketplace.refresh().RefreshReferenceData(true, true, true);
    m_message.restoreAndClose();
    if (!done)
        m_state.ui.error(done.errorText());
}

void MarketplaceMenuHandlers::Belltsok1Click()
{
    const bq::RefreshSettings current = bq::RefreshSettings::Read(m_state.settings);
    const int position = bq::RefreshSettings::PositionOfInterval(current.intervalDays);
    if (position >= 0)
        m_settingsWindow.ComboBox1->setCurrentIndex(position);
    m_settingsWindow.CheckBox1->setChecked(current.onlineCorrection);
    if (m_settingsWindow.exec() != QDialog::Accepted)
        return;
    bq::RefreshSettings::Write(m_state.settings, m_settingsWindow.ComboBox1->currentIndex(),
                               m_settingsWindow.CheckBox1->isChecked());
    m_onlineCorrection = m_settingsWindow.CheckBox1->isChecked();
}

void MarketplaceMenuHandlers::DownloadDeliveryTemplates()
{
    m_state.marketplace.DownloadDeliveryTemplates(*this);
}

bool MarketplaceMenuHandlers::runLoginDialog(bq::LoginSession& session)
{
    TPasswordDlg dialog(session, m_state.ui, &m_main);
    return dialog.exec() != QDialog::Rejected;
}

void MarketplaceMenuHandlers::setUserMessage(const QString& text, const QString& caption)
{
    TOKRightDlg::SharedMessage() = text;
    m_message.Memo1->setPlainText(text);
    m_message.setWindowTitle(caption);
}

void MarketplaceMenuHandlers::showUserMessage(const QString& text)
{
    m_message.restoreAndClose();
    TOKRightDlg::SharedMessage() = text;
    m_message.setModal(true);
    m_message.exec();
}

void MarketplaceMenuHandlers::LoggedInHighlight()
{
    m_main.FileLogin->setEnabled(false);
    m_main.FileLogout->setEnabled(true);
}

void MarketplaceMenuHandlers::LoggedOutHighlight()
{
    m_main.FileLogin->setEnabled(true);
    m_main.FileLogout->setEnabled(false);
}

void MarketplaceMenuHandlers::setLoggedIn(bool loggedIn)
{
    if (loggedIn)
        LoggedInHighlight();
    else
        LoggedOutHighlight();
    if (m_state.marketplace.session().state().loggedInThisRun)
        m_main.setWindowTitle(loggedIn ? bq::LoginFlow::LoggedInTitle() : bq::LoginFlow::LoggedOutTitle());
}

void MarketplaceMenuHandlers::endProgram()
{
    m_endRequested = true;
    QApplication::exit(0);
}

void MarketplaceMenuHandlers::showRefreshMessage()
{
    m_windowSteps.showRefreshMessage();
}

void MarketplaceMenuHandlers::refreshReferenceData(bool refreshCategories, bool checkCountriesRegions, bool loadLists)
{
    m_message.repaint();
    (void)m_state.marketplace.RefreshReferenceData(refreshCategories, checkCountriesRegions, loadLists);
}

void MarketplaceMenuHandlers::applyOnlineCorrection(bool on)
{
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
