#pragma once

#include "core/DatabaseFilesListener.h"

#include <QMainWindow>

class QAction;
class QMenu;
class QToolButton;
class QWidget;

namespace bq {
class AppState;
}

// The main window: the hub of every command. Its menus and toolbar call the part of the program
// that does the work; commands of parts not built yet are present and disabled.
class TForm1 final : public QMainWindow, public bq::DatabaseFilesListener {
    Q_OBJECT

public:
    explicit TForm1(bq::AppState& state, QWidget* parent = nullptr);

    // Handlers of the database-file commands.
    void Startdb();
    void OpenDBclick();
    void bnExtractClick();
    void MakeDefaultDbClick();
    // "Kilépés", the toolbar's exit button and closing the window.
    void Exit();
    void menuHelpClick();
    void AboutClick();

    // The toolbar as the listing view and its tabs want it.
    void ShowStartupToolbar();
    void PlaceToolbarForTab(int tab);

    // DatabaseFilesListener
    void makeDefaultEnabledChanged(bool enabled) override;
    void saveAsEnabled() override;
    void listingsOpening() override;

    QMenu* FileMenu;
    QMenu* EditButton;    // "Szerkesztés"
    QMenu* AuktionButton; // "Aukciók"
    QMenu* HelpMenu;
    QWidget* ToolBar1;
    QWidget* Panel1; // listing panel
    QWidget* Panel9; // sold-items panel

    QAction* FileLogin;
    QAction* FileLogout;
    QAction* NewDB;
    QAction* SaveDB;
    QAction* MakeDefaultDb;
    QAction* LoadDB;
    QAction* Aukcikletltse1;
    QAction* DataImportCSV;
    QAction* Kilps1;
    QAction* CsvExport;
    QAction* Update;
    QAction* Szlltsisablonokletltse1;
    QAction* Belltsok1;
    QAction* Kilps3;
    QAction* menuCopy;
    QAction* menuErase;
    QAction* Finisheddel;
    QAction* menuSelectAll;
    QAction* menuShowColumn;
    QAction* menuNewAuktion;
    QAction* menuEditauktion;
    QAction* menuPreview;
    QAction* menuCost;
    QAction* menuToEdit;
    QAction* menuToUpload;
    QAction* menuUpload;
    QAction* menuHelp;
    QAction* Nvjegy1;

    QToolButton* SaveAsButton;
    QToolButton* NewDbButton;
    QToolButton* OpenButton;
    QToolButton* DownloadButton;
    QToolButton* UploadButton;
    QToolButton* FeeButton;
    QToolButton* ImportButton;
    QToolButton* ExportButton;
    QToolButton* ExitButton;
    QToolButton* SoldButton;
    QToolButton* SoldButton2;
    QToolButton* DeleteButton;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createMenus();
    void createToolbar();
    void createPanels();
    QAction* addMenuAction(QMenu* menu, const QString& objectName, const QString& caption);
    QToolButton* addToolButton(const QString& objectName, int iconKind, const QString& tip);

    bq::AppState& m_state;
    bool m_exiting = false;
};
