#pragma once

#include "appstate/StartupSequence.h"

class MainWindow;
class UserMessageDialog;

// The start-up steps that the main window and its shared windows carry out.
class MainWindowStartup final : public bq::StartupHooks {
public:
    MainWindowStartup(MainWindow& mainWindow, UserMessageDialog& messageWindow);

    void showRefreshMessage() override;
    void layoutPanels() override;
    void enableCsvExport() override;
    void switchToListingView() override;
    void restoreMessageWindow() override;
    void arrangeToolbar() override;
    void applyColumnChoices() override;

private:
    MainWindow& m_main;
    UserMessageDialog& m_message;
};
