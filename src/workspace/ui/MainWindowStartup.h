#pragma once

#include "appstate/StartupSequence.h"

class TForm1;
class TOKRightDlg;

// The start-up steps that the main window and its shared windows carry out.
class MainWindowStartup final : public bq::StartupHooks {
public:
    MainWindowStartup(TForm1& mainWindow, TOKRightDlg& messageWindow);

    void showRefreshMessage() override;
    void layoutPanels() override;
    void enableCsvExport() override;
    void switchToListingView() override;
    void restoreMessageWindow() override;
    void arrangeToolbar() override;
    void applyColumnChoices() override;

private:
    TForm1& m_main;
    TOKRightDlg& m_message;
};
