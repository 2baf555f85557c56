#pragma once

#include "core/DatabaseFilesListener.h"

#include <QMainWindow>

#include <functional>

class ColumnChooser;
class CsvExchangeCommands;
class DataGrid;
class ListingCommands;
class UploadCommands;
class ListingDisplays;
class ListingSearch;
enum class GridMenuEntry;
class QAction;
class QMenu;
class QPushButton;
class QToolButton;
class QWidget;
class SoldItemsView;
class SearchFrame;

namespace bq {
class AppState;
enum class DatabaseKind;
} // namespace bq

// The main window: the hub of every command. It holds the two displays of the listing lists,
// the sold-items view and the search frame; its menus, toolbar, buttons and pop-up menus call
// the part of the program that does the work. Commands whose work is not available are present
// and disabled. Its controls are its own: tests and automation find them by object name.
class MainWindow final : public QMainWindow, public bq::DatabaseFilesListener {
    Q_OBJECT

public:
    explicit MainWindow(bq::AppState& state, QWidget* parent = nullptr);

    // The database-file commands.
    void newDatabase();
    void openDatabase();
    void saveDatabaseAs();
    void makeDatabaseDefault();
    // "Kilépés", the toolbar's exit button and closing the window.
    void exitProgram();
    void openHelp();
    void showAbout();

    // The toolbar as the listing view and its tabs want it.
    void showStartupToolbar();
    void placeToolbarForTab(int tab);

    // Switches between the listing view and the sold-items view.
    void toggleSoldItemsView();
    // Places the panels, tab sets, grids, buttons and the search frame for the window size;
    // at start-up it also hides the sold-items view.
    void layoutPanels(bool startUp = false);
    // The start-up layout: panels placed, the plain listing lists shown.
    void layoutForStartup();
    // The listing lists and the search frame shown, the sold-items view hidden.
    void showListingPanels();
    void enableCsvExport();
    // The stored column choices and widths, applied once at start-up.
    void applyStoredColumnChoices();

    // The marketplace commands (login, logout, refresh, settings, delivery templates) become
    // available once something handles their signals.
    void enableMarketplaceCommands();
    // The listing download (menu item, toolbar button) and the hidden price-comparison download
    // become available once something handles their signals.
    void enableDownloadCommands();
    // Marks every listing list as changed and loads them again (after a download).
    void reloadAllLists();
    void showLoggedIn(bool loggedIn);

    ListingDisplays& displays() const { return *m_displays; }
    SoldItemsView& soldView() const { return *m_sold; }
    ListingCommands& commands() const { return *m_commands; }
    UploadCommands& uploadCommands() const { return *m_uploadCommands; }

    // DatabaseFilesListener
    void listingsAboutToClose() override;
    void soldAboutToClose() override;
    void listingsReopened(bool allGrids) override;
    void soldReopened() override;
    void listingsOpening() override;
    void makeDefaultEnabledChanged(bool enabled) override;
    void saveAsEnabled() override;

Q_SIGNALS:
    void loginRequested();
    void logoutRequested();
    void referenceRefreshRequested();
    void settingsRequested();
    void deliveryTemplatesRequested();
    void listingDownloadRequested();
    void priceComparisonDownloadRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The size and place of the last run, else a first size that fits the screen.
    void restoreWindowPlace();
    void showStatus(const QString& text);
    void createMenus();
    void createToolbar();
    void createPanels();
    void createButtons();
    void connectCommands();
    void createGridMenus();
    std::function<void()> gridMenuHandler(GridMenuEntry entry);
    QAction* addMenuAction(QMenu* menu, const QString& objectName, const QString& caption);
    QToolButton* addToolButton(const QString& objectName, int iconKind, const QString& tip);
    QPushButton* addGridButton(const QString& objectName, const QString& caption);

    // The last step of the tab switch: the tab's menu items, buttons and toolbar.
    void showTabCommands(int tab);
    // The tab's commands after its list was captioned: enabled when the list has rows.
    void enableListCommands(int tab, bool hasRows);
    void setCommandEnabled(QObject* command, bool enabled);
    void placeGridButtons();
    void placeSearchFrame();
    void showListingView();
    void showSoldView();
    bq::DatabaseKind shownKind() const;

    bq::AppState& m_state;
    ListingDisplays* m_displays = nullptr;
    SoldItemsView* m_sold = nullptr;
    ListingCommands* m_commands = nullptr;
    UploadCommands* m_uploadCommands = nullptr;
    ListingSearch* m_search = nullptr;
    ColumnChooser* m_columns = nullptr;
    CsvExchangeCommands* m_csv = nullptr;
    SearchFrame* m_searchFrame = nullptr;
    QList<QObject*> m_unavailable;
    bool m_exiting = false;

    QMenu* m_fileMenu = nullptr;
    QMenu* m_editMenu = nullptr;     // "Szerkesztés"
    QMenu* m_listingsMenu = nullptr; // "Aukciók"
    QMenu* m_helpMenu = nullptr;
    QWidget* m_toolbar = nullptr;

    QAction* m_loginAction = nullptr;
    QAction* m_logoutAction = nullptr;
    QAction* m_newDatabaseAction = nullptr;
    QAction* m_saveDatabaseAsAction = nullptr;
    QAction* m_makeDefaultDatabaseAction = nullptr;
    QAction* m_openDatabaseAction = nullptr;
    QAction* m_downloadListingsAction = nullptr;
    QAction* m_importCsvAction = nullptr;
    QAction* m_importOsCommerceAction = nullptr;
    QAction* m_exportCsvAction = nullptr;
    QAction* m_refreshAction = nullptr;
    QAction* m_downloadDeliveryTemplatesAction = nullptr;
    QAction* m_settingsAction = nullptr;
    QAction* m_exitAction = nullptr;
    QAction* m_duplicateAction = nullptr;
    QAction* m_deleteAction = nullptr;
    QAction* m_deleteFinishedAction = nullptr;
    QAction* m_selectAllAction = nullptr;
    QAction* m_chooseColumnsAction = nullptr;
    QAction* m_newListingAction = nullptr;
    QAction* m_editListingAction = nullptr;
    QAction* m_previewAction = nullptr;
    QAction* m_feeEstimateAction = nullptr;
    QAction* m_toEditingAction = nullptr;
    QAction* m_toUploadAction = nullptr;
    QAction* m_uploadAction = nullptr;
    QAction* m_helpAction = nullptr;
    QAction* m_aboutAction = nullptr;
    // Reached by its key combination only; no menu shows it.
    QAction* m_priceComparisonAction = nullptr;

    QToolButton* m_saveAsTool = nullptr;
    QToolButton* m_newDatabaseTool = nullptr;
    QToolButton* m_openTool = nullptr;
    QToolButton* m_downloadTool = nullptr;
    QToolButton* m_uploadTool = nullptr;
    QToolButton* m_feeTool = nullptr;
    QToolButton* m_importTool = nullptr;
    QToolButton* m_exportTool = nullptr;
    QToolButton* m_exitTool = nullptr;
    QToolButton* m_soldItemsTool = nullptr; // shows the sold items
    QToolButton* m_listingsTool = nullptr;  // back to the listings
    QToolButton* m_deleteTool = nullptr;

    // The buttons below the grids.
    QPushButton* m_newListingButton = nullptr;    // "Új aukció"
    QPushButton* m_editListingButton = nullptr;   // "Módosítás"
    QPushButton* m_deleteButton = nullptr;        // "Törlés"
    QPushButton* m_previewButton = nullptr;       // "Előnézet"
    QPushButton* m_bulkButton = nullptr;          // "Tömeges módosítás"
    QPushButton* m_toUploadButton = nullptr;      // "Feltöltésre"
    QPushButton* m_feeButton = nullptr;           // "Költségkalkuláció"
    QPushButton* m_toEditingButton = nullptr;     // "Szerkesztésre"
    QPushButton* m_uploadButton = nullptr;        // "Aukciók feltöltése"
    QPushButton* m_moveToEditingButton = nullptr; // "Szerkesztésre áthelyezés"
    QPushButton* m_copyToEditingButton = nullptr; // "Szerkesztésre másolás"
    QPushButton* m_wholeDatabaseButton = nullptr; // "Teljes adatbázis"
};
