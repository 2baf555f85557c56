#pragma once

#include "appstate/StartupSequence.h"
#include "service/LoginFlow.h"

#include <QObject>

class MainWindow;
class SettingsWindow;
class UserMessageDialog;

namespace bq {
class AppState;
}

// The main window's marketplace commands: login and logout, the reference-data refresh, the
// settings window and the delivery-template download. It is the login's view (dialog, menu
// entries, title, user-message window) and adds the refresh and the first login to the
// start-up steps of the main window.
class MarketplaceMenuHandlers final : public QObject, public bq::LoginView, public bq::StartupHooks {
    Q_OBJECT

public:
    MarketplaceMenuHandlers(bq::AppState& state, MainWindow& mainWindow, UserMessageDialog& messageWindow,
                            SettingsWindow& settingsWindow, bq::StartupHooks& windowSteps);

    void StartLogin();
    void Logout();
    void refreshFromMenu();
    void editSettings();
    void DownloadDeliveryTemplates();
    void LoggedInHighlight();
    void LoggedOutHighlight();

    // LoginView
    bool runLoginDialog(bq::LoginSession& session) override;
    void setUserMessage(const QString& text, const QString& caption) override;
    void showUserMessage(const QString& text) override;
    void setLoggedIn(bool loggedIn) override;
    void endProgram() override;

    // StartupHooks: the refresh and the first login here, the rest by the main window.
    void showRefreshMessage() override;
    void refreshReferenceData(bool refreshCategories, bool checkCountriesRegions, bool loadLists) override;
    void applyOnlineCorrection(bool on) override;
    void layoutPanels() override;
    void enableCsvExport() override;
    void switchToListingView() override;
    bool startLogin() override;
    void restoreMessageWindow() override;
    void arrangeToolbar() override;
    void applyColumnChoices() override;

    bool programEndRequested() const { return m_endRequested; }
    bool onlineCorrection() const { return m_onlineCorrection; }

private:
    bq::AppState& m_state;
    MainWindow& m_main;
    UserMessageDialog& m_message;
    SettingsWindow& m_settingsWindow;
    bq::StartupHooks& m_windowSteps;
    bool m_endRequested = false;
    bool m_onlineCorrection = true;
};
