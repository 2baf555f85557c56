#pragma once

#include "core/DatabaseFilesListener.h"

#include <QMainWindow>

#include <functional>

class ColumnChooser;
class DataGrid;
class ListingCommands;
class ListingDisplays;
class ListingSearch;
class QAction;
class QMenu;
class QPushButton;
class QToolButton;
class QWidget;
class SoldItemsView;
class TFrame1;

namespace bq {
class AppState;
enum class DatabaseKind;
}

// The main window: the hub of every command. It holds the two displays of the listing lists,
// the sold-items view and the search frame; its menus, toolbar, buttons and pop-up menus call
// the part of the program that does the work. Commands of parts not built yet are present and
// disabled.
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

    // Switches between the listing view and the sold-items view.
    void MySoldAuctionsClick();
    // Places the panels, tab sets, grids, buttons and the search frame for the window size;
    // at start-up it also hides the sold-items view.
    void ResizePanel(bool startUp = false);
    // The stored column choices and widths, applied once at start-up.
    void ApplyStoredColumnChoices();

    ListingDisplays& displays() const { return *m_displays; }
    SoldItemsView& soldView() const { return *m_sold; }
    ListingCommands& commands() const { return *m_commands; }

    // DatabaseFilesListener
    void listingsAboutToClose() override;
    void soldAboutToClose() override;
    void listingsReopened(bool allGrids) override;
    void soldReopened() override;
    void listingsOpening() override;
    void makeDefaultEnabledChanged(bool enabled) override;
    void saveAsEnabled() override;

    QMenu* FileMenu;
    QMenu* EditButton;    // "Szerkesztés"
    QMenu* AuktionButton; // "Aukciók"
    QMenu* HelpMenu;
    QWidget* ToolBar1;
    QWidget* Panel1; // listing panel
    QWidget* Panel9; // sold-items panel
    TFrame1* SearchFrame;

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
    QToolButton* SoldButton;  // shows the sold items
    QToolButton* SoldButton2; // back to the listings
    QToolButton* DeleteButton;

    // The buttons below the grids.
    QPushButton* NewAukButton;     // "Új aukció"
    QPushButton* EditCustBtn;      // "Módosítás"
    QPushButton* DeleteBCust;      // "Törlés"
    QPushButton* PreviewButton;    // "Előnézet"
    QPushButton* BulkButton;       // "Tömeges módosítás"
    QPushButton* ToUploadButton;   // "Feltöltésre"
    QPushButton* CostButton;       // "Költségkalkuláció"
    QPushButton* ToEditButton;     // "Szerkesztésre"
    QPushButton* UploadRunButton;  // "Aukciók feltöltése"
    QPushButton* MoveToEditButton; // "Szerkesztésre áthelyezés"
    QPushButton* CopyToEditButton; // "Szerkesztésre másolás"
    QPushButton* Button3;          // "Teljes adatbázis"

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void createMenus();
    void createToolbar();
    void createPanels();
    void createButtons();
    void connectCommands();
    void createGridMenus();
    // A pop-up menu of a grid; an entry without a handler belongs to a part not built yet.
    QMenu* createGridMenu(DataGrid* grid, const QList<std::pair<QString, std::function<void()>>>& entries);
    QAction* addMenuAction(QMenu* menu, const QString& objectName, const QString& caption);
    QToolButton* addToolButton(const QString& objectName, int iconKind, const QString& tip);
    QPushButton* addGridButton(const QString& objectName, const QString& caption);

    // Step three of the tab switch: the tab's menu items, buttons and toolbar.
    void showTabCommands(int tab);
    // The tab's commands after its list was captioned: enabled when the list has rows.
    void enableListCommands(int tab, bool hasRows);
    void setCommandEnabled(QObject* command, bool enabled);
    void placeGridButtons();
    void showListingView();
    void showSoldView();
    bq::DatabaseKind shownKind() const;

    bq::AppState& m_state;
    ListingDisplays* m_displays = nullptr;
    SoldItemsView* m_sold = nullptr;
    ListingCommands* m_commands = nullptr;
    ListingSearch* m_search = nullptr;
    ColumnChooser* m_columns = nullptr;
    QList<QObject*> m_notBuilt;
    bool m_exiting = false;
};
