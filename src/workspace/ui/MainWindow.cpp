/*
 * Builds the main window: the menus, a hand-placed toolbar of tool buttons, the listing and
 * sold-item panels, the search frame and a row of buttons under the grids. Commands are handed to
 * the helper objects `ListingCommands`, `ListingSearch`, `ColumnChooser`, `CsvExchangeCommands`
 * and `UploadCommands`, which all work on the same `ListingDisplays` and `SoldItemsView`. Actions
 * and buttons start disabled and are enabled as handlers get connected, as the tab changes, when a
 * list turns out to have rows, and through the `enable…` methods called from outside. Layout is by
 * absolute coordinates worked out from the window size, and it is redone on resize, on tab change
 * and on view switch. Exit stores column widths and the window geometry, then offers to save the
 * shown database.
 */
#include "workspace/ui/MainWindow.h"

#include "appstate/AppState.h"
#include "core/MessageTable.h"
#include "core/ShippedHelp.h"
#include "core/UserInteraction.h"
#include "core/ui/AboutBox.h"
#include "exchange/ui/CsvExchangeCommands.h"
#include "workspace/ListingLists.h"
#include "workspace/ui/ColumnChooser.h"
#include "workspace/ui/DataGrid.h"
#include "workspace/ui/ListingCommands.h"
#include "workspace/ui/ListingDisplays.h"
#include "workspace/ui/ListingSearch.h"
#include "workspace/ui/SearchFrame.h"
#include "workspace/ui/SoldItemsView.h"
#include "workspace/ui/UploadCommands.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// The main window's size and place of the last run, as the window library writes them.
constexpr QLatin1StringView kWindowPlaceKey{"MAINWINDOW"};
// Toolbar slot step is the width plus 8 pixels, so slot i starts at x = 4 + i × 100; slot 3 is at
// 304.
constexpr int kToolButtonWidth = 92;
constexpr int kToolButtonHeight = 40;
constexpr int kGridButtonWidth = 78;
constexpr int kGridButtonHeight = 25;
// Where the listing panels start below the toolbar, and the size of the search frame.
constexpr int kPanelTop = 100;
constexpr int kFrameWidth = 290;
constexpr int kFrameHeight = 95;
// From this window width on the search frame stands beside the toolbar, else below the lists.
constexpr int kFrameAtTopFromWidth = 1260;
// The left edge of the search frame when it is at the top, and the smallest left edge when it is
// below the lists.
constexpr int kFrameLeftAtTop = 967;
constexpr int kFrameLeftBelow = 500;

} // namespace

MainWindow::MainWindow(bq::AppState& state, QWidget* parent) : QMainWindow(parent), m_state(state)
{
    // The constructor's order matters. The menus come first because the tool tips copy action
    // texts. Panels and buttons must exist before `connectCommands` hands them to the helpers. The
    // grid menus need `m_commands`, and `showTabCommands` needs `m_sold`.
    setObjectName(u"TForm1"_s);
    setWindowTitle(u"Brontal Qor"_s);
    restoreWindowPlace();
    createMenus();
    createToolbar();
    createPanels();
    createButtons();
    connectCommands();
    createGridMenus();
    // Registers this window with the databases object of the application state.
    m_state.databases.setListener(this);
    showTabCommands(0);
    layoutPanels(true);
    m_columns->fitAllColumns(); // the stored widths, if any, come with the start-up
}

// Creates a menu entry that starts disabled, with an object name beside its caption.
QAction* MainWindow::addMenuAction(QMenu* menu, const QString& objectName, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(objectName);
    // Enabled where a handler is connected.
    action->setEnabled(false);
    return action;
}

void MainWindow::createMenus()
{
    m_fileMenu = menuBar()->addMenu(u"Fájl"_s);
    m_fileMenu->setObjectName(u"FileMenu"_s);
    m_loginAction = addMenuAction(m_fileMenu, u"FileLogin"_s, u"Bejelentkezés"_s);
    m_logoutAction = addMenuAction(m_fileMenu, u"FileLogout"_s, u"Kijelentkezés"_s);
    m_fileMenu->addSeparator();
    m_newDatabaseAction = addMenuAction(m_fileMenu, u"NewDB"_s, u"Új adatbázis"_s);
    m_saveDatabaseAsAction = addMenuAction(m_fileMenu, u"SaveDB"_s, u"Adatbázis mentése másként"_s);
    m_makeDefaultDatabaseAction = addMenuAction(m_fileMenu, u"MakeDefaultDb"_s, u"Adatbázis alapértelmezetté tétele"_s);
    m_openDatabaseAction = addMenuAction(m_fileMenu, u"LoadDB"_s, u"Adatbázis betöltése"_s);
    m_fileMenu->addSeparator();
    m_downloadListingsAction = addMenuAction(m_fileMenu, u"Aukcikletltse1"_s, u"Aukciók letöltése a Marlioról"_s);
    m_importCsvAction = addMenuAction(m_fileMenu, u"DataImportCSV"_s, u"Adatok importálása CSV-ből"_s);
    m_importOsCommerceAction = addMenuAction(m_fileMenu, u"Kilps1"_s, u"Adatok importálása OS commerce-bol"_s);
    m_exportCsvAction = addMenuAction(m_fileMenu, u"CsvExport"_s, u"Adatok exportálása CSV-be"_s);
    m_fileMenu->addSeparator();
    m_refreshAction = addMenuAction(m_fileMenu, u"Update"_s, u"Frissítés"_s);
    m_downloadDeliveryTemplatesAction
        = addMenuAction(m_fileMenu, u"Szlltsisablonokletltse1"_s, u"Szállítási sablonok letöltése"_s);
    m_fileMenu->addSeparator();
    m_exitAction = addMenuAction(m_fileMenu, u"Kilps3"_s, u"Kilépés"_s);

    m_editMenu = menuBar()->addMenu(u"Szerkesztés"_s);
    m_editMenu->setObjectName(u"EditButton"_s);
    m_duplicateAction = addMenuAction(m_editMenu, u"menuCopy"_s, u"Duplikálás"_s);
    m_duplicateAction->setShortcut(QKeySequence(u"Ctrl+D"_s));
    m_deleteAction = addMenuAction(m_editMenu, u"menuErase"_s, u"Törlés"_s);
    m_deleteFinishedAction = addMenuAction(m_editMenu, u"Finisheddel"_s, u"Befejezettek törlése"_s);
    // This entry is only for the sold-item view; `showSoldView` makes it visible.
    m_deleteFinishedAction->setVisible(false);
    m_selectAllAction = addMenuAction(m_editMenu, u"menuSelectAll"_s, u"Összes kijelölése"_s);
    m_selectAllAction->setShortcut(QKeySequence(u"Ctrl+A"_s));
    m_chooseColumnsAction = addMenuAction(m_editMenu, u"menuShowColumn"_s, u"Megjelenített mezők"_s);

    m_listingsMenu = menuBar()->addMenu(u"Aukciók"_s);
    m_listingsMenu->setObjectName(u"AuktionButton"_s);
    m_newListingAction = addMenuAction(m_listingsMenu, u"menuNewAuktion"_s, u"Új aukció"_s);
    m_editListingAction = addMenuAction(m_listingsMenu, u"menuEditauktion"_s, u"Aukció szerkesztése"_s);
    m_previewAction = addMenuAction(m_listingsMenu, u"menuPreview"_s, u"Előnézet"_s);
    m_feeEstimateAction = addMenuAction(m_listingsMenu, u"menuCost"_s, u"Költségkalkuláció"_s);
    m_toEditingAction = addMenuAction(m_listingsMenu, u"menuToEdit"_s, u"Szerkesztésre"_s);
    m_toUploadAction = addMenuAction(m_listingsMenu, u"menuToUpload"_s, u"Feltöltésre"_s);
    m_uploadAction = addMenuAction(m_listingsMenu, u"menuUpload"_s, u"Aukciók feltöltése"_s);

    m_settingsAction = menuBar()->addAction(u"Beállítások"_s);
    m_settingsAction->setObjectName(u"Belltsok1"_s);
    m_settingsAction->setEnabled(false);

    m_helpMenu = menuBar()->addMenu(u"Súgó"_s);
    m_helpMenu->setObjectName(u"HelpMenu"_s);
    m_helpAction = addMenuAction(m_helpMenu, u"menuHelp"_s, u"Help"_s);
    m_aboutAction = addMenuAction(m_helpMenu, u"Nvjegy1"_s, u"Névjegy"_s);
    // Not placed in any menu. Adding it to the window keeps its shortcut working, but only after
    // `enableDownloadCommands` turns it on.
    m_priceComparisonAction = new QAction(u"Pricoro termékletöltés"_s, this);
    m_priceComparisonAction->setObjectName(u"PricoroDownload"_s);
    m_priceComparisonAction->setShortcut(QKeySequence(u"Ctrl+Shift+P"_s));
    m_priceComparisonAction->setEnabled(false);
    addAction(m_priceComparisonAction);

    // The submenus of listings wait for an open listings database.
    m_editMenu->setEnabled(false);
    m_listingsMenu->setEnabled(false);

    // Enables an action and connects it to a window slot in one step.
    const auto enableWith = [this](QAction* action, void (MainWindow::*handler)()) {
        action->setEnabled(true);
        connect(action, &QAction::triggered, this, handler);
    };
    enableWith(m_newDatabaseAction, &MainWindow::newDatabase);
    enableWith(m_openDatabaseAction, &MainWindow::openDatabase);
    enableWith(m_saveDatabaseAsAction, &MainWindow::saveDatabaseAs);
    enableWith(m_makeDefaultDatabaseAction, &MainWindow::makeDatabaseDefault);
    enableWith(m_exitAction, &MainWindow::exitProgram);
    enableWith(m_helpAction, &MainWindow::openHelp);
    enableWith(m_aboutAction, &MainWindow::showAbout);
    // Save-as and make-default are connected but turned off again; `saveAsEnabled` and
    // `makeDefaultEnabledChanged` switch them on later.
    m_saveDatabaseAsAction->setEnabled(false);
    m_makeDefaultDatabaseAction->setEnabled(false);
}

QToolButton* MainWindow::addToolButton(const QString& objectName, int iconKind, const QString& tip)
{
    auto* button = new QToolButton(m_toolbar);
    button->setObjectName(objectName);
    // `iconKind` is a `QStyle::StandardPixmap` value passed as an int and cast back here.
    button->setIcon(style()->standardIcon(static_cast<QStyle::StandardPixmap>(iconKind)));
    button->setIconSize(QSize(28, 28));
    button->setToolTip(tip);
    button->resize(kToolButtonWidth, kToolButtonHeight);
    button->setEnabled(false);
    return button;
}

void MainWindow::createToolbar()
{
    auto* central = new QWidget(this);
    central->setObjectName(u"CentralArea"_s);
    setCentralWidget(central);
    m_toolbar = new QWidget(central);
    m_toolbar->setObjectName(u"ToolBar1"_s);
    // Four pixels taller than a tool button, leaving room for the y offset of 2 used below.
    m_toolbar->setFixedHeight(kToolButtonHeight + 4);
    m_saveAsTool = addToolButton(u"SaveAsButton"_s, QStyle::SP_DialogSaveButton, m_saveDatabaseAsAction->text());
    m_newDatabaseTool = addToolButton(u"NewDbButton"_s, QStyle::SP_FileIcon, m_newDatabaseAction->text());
    m_openTool = addToolButton(u"OpenButton"_s, QStyle::SP_DialogOpenButton, m_openDatabaseAction->text());
    m_downloadTool = addToolButton(u"DownloadButton"_s, QStyle::SP_ArrowDown, m_downloadListingsAction->text());
    m_soldItemsTool
        = addToolButton(u"SoldButton"_s, QStyle::SP_FileDialogDetailedView, bq::Messages().soldItemsHeading);
    m_uploadTool = addToolButton(u"UploadButton"_s, QStyle::SP_ArrowUp, m_uploadAction->text());
    m_feeTool = addToolButton(u"FeeButton"_s, QStyle::SP_FileDialogInfoView, m_feeEstimateAction->text());
    m_importTool = addToolButton(u"ImportButton"_s, QStyle::SP_DirOpenIcon, m_importCsvAction->text());
    m_exportTool = addToolButton(u"ExportButton"_s, QStyle::SP_DriveFDIcon, m_exportCsvAction->text());
    m_exitTool = addToolButton(u"ExitButton"_s, QStyle::SP_DialogCloseButton, m_exitAction->text());
    m_listingsTool = addToolButton(u"SoldButton2"_s, QStyle::SP_FileDialogListView, bq::Messages().soldItemsHeading);
    m_deleteTool = addToolButton(u"DeleteButton"_s, QStyle::SP_TrashIcon, m_deleteAction->text());

    // The first five tools sit in fixed slots 0–4. The remaining ones are moved by
    // `placeToolbarForTab` or the lines below.
    m_saveAsTool->move(4, 2);
    m_newDatabaseTool->move(4 + 1 * (kToolButtonWidth + 8), 2);
    m_openTool->move(4 + 2 * (kToolButtonWidth + 8), 2);
    m_downloadTool->move(4 + 3 * (kToolButtonWidth + 8), 2);
    m_soldItemsTool->move(4 + 4 * (kToolButtonWidth + 8), 2);

    connect(m_newDatabaseTool, &QToolButton::clicked, this, &MainWindow::newDatabase);
    connect(m_openTool, &QToolButton::clicked, this, &MainWindow::openDatabase);
    connect(m_saveAsTool, &QToolButton::clicked, this, &MainWindow::saveDatabaseAs);
    connect(m_exitTool, &QToolButton::clicked, this, &MainWindow::exitProgram);
    connect(m_soldItemsTool, &QToolButton::clicked, this, &MainWindow::toggleSoldItemsView);
    connect(m_listingsTool, &QToolButton::clicked, this, &MainWindow::toggleSoldItemsView);
    // These six are enabled at once; save-as waits for `saveAsEnabled`, download for
    // `enableDownloadCommands`, and upload, fee, import and export for `connectCommands`.
    for (QToolButton* enabled :
         {m_newDatabaseTool, m_openTool, m_exitTool, m_soldItemsTool, m_listingsTool, m_deleteTool})
        enabled->setEnabled(true);
    // The sold-items view places these two; the listing view never shows them.
    m_listingsTool->move(4 + 4 * (kToolButtonWidth + 8), 2);
    m_deleteTool->move(4 + 5 * (kToolButtonWidth + 8), 2);
    m_listingsTool->hide();
    m_deleteTool->hide();
    // Runs before the search frame exists, so the frame placement in it is skipped this time.
    placeToolbarForTab(0);
}

void MainWindow::createPanels()
{
    QWidget* central = centralWidget();
    // The displays object is parented to the central widget and builds its panels inside it.
    m_displays = new ListingDisplays(m_state, central);
    m_sold = new SoldItemsView(m_state, central);
    m_searchFrame = new SearchFrame(central);
    m_searchFrame->setObjectName(u"SearchFrame"_s);
    // Raised so the frame stays above the listing panels it may overlap.
    m_searchFrame->raise();
}

QPushButton* MainWindow::addGridButton(const QString& objectName, const QString& caption)
{
    auto* button = new QPushButton(caption, centralWidget());
    button->setObjectName(objectName);
    // Never narrower than its caption.
    button->resize(std::max(kGridButtonWidth, button->sizeHint().width()), kGridButtonHeight);
    button->setToolTip(caption);
    button->setEnabled(false);
    button->hide();
    return button;
}

void MainWindow::createButtons()
{
    m_newListingButton = addGridButton(u"NewAukButton"_s, u"Új aukció"_s);
    m_editListingButton = addGridButton(u"EditCustBtn"_s, u"Módosítás"_s);
    m_deleteButton = addGridButton(u"DeleteBCust"_s, u"Törlés"_s);
    m_previewButton = addGridButton(u"PreviewButton"_s, u"Előnézet"_s);
    m_bulkButton = addGridButton(u"BulkButton"_s, u"Tömeges módosítás"_s);
    m_toUploadButton = addGridButton(u"ToUploadButton"_s, u"Feltöltésre"_s);
    m_feeButton = addGridButton(u"CostButton"_s, u"Költségkalkuláció"_s);
    m_toEditingButton = addGridButton(u"ToEditButton"_s, u"Szerkesztésre"_s);
    m_uploadButton = addGridButton(u"UploadRunButton"_s, u"Aukciók feltöltése"_s);
    m_moveToEditingButton = addGridButton(u"MoveToEditButton"_s, u"Szerkesztésre áthelyezés"_s);
    m_copyToEditingButton = addGridButton(u"CopyToEditButton"_s, u"Szerkesztésre másolás"_s);
    m_wholeDatabaseButton = addGridButton(u"Button3"_s, u"Teljes adatbázis"_s);
    // Only these two grid buttons work from the start; the others wait for `enableListCommands`.
    m_wholeDatabaseButton->setEnabled(true);
    m_newListingButton->setEnabled(true);
}

void MainWindow::connectCommands()
{
    m_commands = new ListingCommands(m_state, *m_displays, *m_sold, this);
    // The whole-database button is handed to the search as its full-list button; the search shows
    // it, hides it and ends the search on its click.
    m_search = new ListingSearch(m_state, *m_displays, *m_sold, *m_searchFrame, *m_wholeDatabaseButton);
    m_columns = new ColumnChooser(m_state, *m_displays, *m_sold, this);
    m_csv = new CsvExchangeCommands(m_state, *m_displays, *m_sold, this);
    ListingCommands* commands = m_commands;

    // Works for any receiver type, so one helper serves the commands, sold view and column chooser
    // slots.
    const auto handle = [this](QAction* action, auto receiver, auto handler) {
        action->setEnabled(true);
        connect(action, &QAction::triggered, receiver, handler);
    };
    handle(m_duplicateAction, commands, &ListingCommands::duplicateSelected);
    handle(m_deleteAction, commands, &ListingCommands::deleteSelected);
    // Deleting finished items goes to the sold view, not to the listing commands.
    handle(m_deleteFinishedAction, m_sold, &SoldItemsView::deleteFinished);
    handle(m_selectAllAction, commands, &ListingCommands::selectAll);
    handle(m_chooseColumnsAction, m_columns, &ColumnChooser::chooseColumns);
    handle(m_newListingAction, commands, &ListingCommands::newListing);
    handle(m_editListingAction, commands, &ListingCommands::editListing);
    handle(m_toEditingAction, commands, &ListingCommands::moveToEditing);
    handle(m_toUploadAction, commands, &ListingCommands::moveToUpload);
    handle(m_previewAction, commands, &ListingCommands::previewListing);
    // Created here, not with the other helpers, and it receives only the displays.
    m_uploadCommands = new UploadCommands(m_state, *m_displays, this);
    handle(m_uploadAction, m_uploadCommands, &UploadCommands::upload);
    handle(m_feeEstimateAction, m_uploadCommands, &UploadCommands::estimateFees);
    connect(m_uploadButton, &QPushButton::clicked, m_uploadCommands, &UploadCommands::upload);
    connect(m_feeButton, &QPushButton::clicked, m_uploadCommands, &UploadCommands::estimateFees);
    connect(m_uploadTool, &QToolButton::clicked, m_uploadCommands, &UploadCommands::upload);
    connect(m_feeTool, &QToolButton::clicked, m_uploadCommands, &UploadCommands::estimateFees);

    connect(m_newListingButton, &QPushButton::clicked, commands, &ListingCommands::newListing);
    connect(m_editListingButton, &QPushButton::clicked, commands, &ListingCommands::editListing);
    connect(m_deleteButton, &QPushButton::clicked, commands, &ListingCommands::deleteSelected);
    connect(m_toUploadButton, &QPushButton::clicked, commands, &ListingCommands::moveToUpload);
    connect(m_toEditingButton, &QPushButton::clicked, commands, &ListingCommands::moveToEditing);
    connect(m_moveToEditingButton, &QPushButton::clicked, commands, &ListingCommands::moveToEditing);
    connect(m_copyToEditingButton, &QPushButton::clicked, commands, &ListingCommands::copyToEditing);
    connect(m_deleteTool, &QToolButton::clicked, commands, &ListingCommands::deleteSelected);
    connect(m_previewButton, &QPushButton::clicked, commands, &ListingCommands::previewListing);
    connect(m_bulkButton, &QPushButton::clicked, commands, &ListingCommands::bulkModify);
    // The export menu item waits for the start-up; the toolbar button works at once.
    connect(m_exportCsvAction, &QAction::triggered, m_csv, &CsvExchangeCommands::exportCsv);
    connect(m_exportTool, &QToolButton::clicked, m_csv, &CsvExchangeCommands::exportCsv);
    m_exportTool->setEnabled(true);
    connect(m_importCsvAction, &QAction::triggered, m_csv, &CsvExchangeCommands::importCsv);
    connect(m_importTool, &QToolButton::clicked, m_csv, &CsvExchangeCommands::importCsv);
    // Import is enabled on both the menu and the toolbar at once, unlike export's menu item.
    m_importCsvAction->setEnabled(true);
    m_importTool->setEnabled(true);
    // After an import every list may have changed: all marks are set, but only the current list is
    // queried now.
    connect(m_csv, &CsvExchangeCommands::listingsImported, this, [this] {
        m_searchFrame->show();
        m_displays->markAll();
        m_displays->refreshList();
    });

    connect(m_displays, &ListingDisplays::tabShown, this, &MainWindow::showTabCommands);
    connect(m_search, &ListingSearch::searchModeChanged, this, &MainWindow::placeGridButtons);
    connect(m_search, &ListingSearch::statusChanged, this, &MainWindow::showStatus);
    connect(m_commands, &ListingCommands::statusChanged, this, &MainWindow::showStatus);
    connect(m_displays, &ListingDisplays::listCaptioned, this, &MainWindow::enableListCommands);
    // Title clicks go back into the displays' own sorting.
    connect(m_displays, &ListingDisplays::titleClicked, m_displays, &ListingDisplays::sortByColumn);
    for (DataGrid* grid : m_displays->listingGrids()) {
        // Each grid's lambda keeps its own grid pointer, so the picture check knows which list
        // moved.
        connect(grid, &DataGrid::currentRowChanged, commands,
                [commands, grid](int row) { commands->checkMainPicture(grid, row); });
    }
    // A double click edits in the editing lists and copies to editing in the uploaded lists; the
    // waiting lists get no double-click command.
    for (int display : {ListingDisplays::Plain, ListingDisplays::Search}) {
        connect(m_displays->grid(display, bq::TabEditing), &QAbstractItemView::doubleClicked, commands,
                &ListingCommands::editListing);
        connect(m_displays->grid(display, bq::TabUploaded), &QAbstractItemView::doubleClicked, commands,
                &ListingCommands::copyToEditing);
    }
}

// The entries of the grids' pop-up menus.
enum class GridMenuEntry {
    Columns,
    Delete,
    SelectAll,
    Duplicate,
    Bulk,
    Preview,
    ToUpload,
    ToEditing,
    Upload,
    Fee,
    WholeDatabase
};

namespace {

// The pop-up menu of each listing grid, entry by entry.
struct GridMenuLayout {
    int display;
    int tab;
    QList<GridMenuEntry> entries;
};

// One layout for each of the six grids. The search-result menus add the whole-database entry that
// ends the search.
const QList<GridMenuLayout>& gridMenuLayouts()
{
    using E = GridMenuEntry;
    constexpr int plain = ListingDisplays::Plain;
    constexpr int found = ListingDisplays::Search;
    static const QList<GridMenuLayout> layouts = {
        {plain, bq::TabEditing, {E::Columns, E::Delete, E::SelectAll, E::Duplicate, E::Bulk, E::Preview, E::ToUpload}},
        {found,
         bq::TabEditing,
         {E::Columns, E::Delete, E::SelectAll, E::Duplicate, E::Bulk, E::Preview, E::ToUpload, E::WholeDatabase}},
        {plain, bq::TabWaiting, {E::Columns, E::Delete, E::SelectAll, E::Preview, E::ToEditing, E::Upload, E::Fee}},
        {found,
         bq::TabWaiting,
         {E::Columns, E::Delete, E::SelectAll, E::Preview, E::ToEditing, E::Upload, E::Fee, E::WholeDatabase}},
        {plain, bq::TabUploaded, {E::Columns, E::Delete, E::SelectAll, E::Preview, E::ToEditing}},
        {found, bq::TabUploaded, {E::Columns, E::Delete, E::SelectAll, E::Preview, E::WholeDatabase, E::ToEditing}},
    };
    return layouts;
}

QString gridMenuCaption(GridMenuEntry entry, int display)
{
    switch (entry) {
    case GridMenuEntry::Columns:
        return u"Oszlopok módosítása"_s;
    case GridMenuEntry::Delete:
        // Only the delete entry reads differently between the two displays.
        return display == ListingDisplays::Search ? u"Töröl"_s : u"Törlés"_s;
    case GridMenuEntry::SelectAll:
        return u"Összes kijelölése"_s;
    case GridMenuEntry::Duplicate:
        return u"Aukció duplikálása"_s;
    case GridMenuEntry::Bulk:
        return u"Tömeges módosítás"_s;
    case GridMenuEntry::Preview:
        return u"Előnézet"_s;
    case GridMenuEntry::ToUpload:
        return u"Feltöltésre"_s;
    case GridMenuEntry::ToEditing:
        return u"Szerkesztésre"_s;
    case GridMenuEntry::Upload:
        return u"Aukciók feltöltése"_s;
    case GridMenuEntry::Fee:
        return u"Költség kalkuláció"_s;
    case GridMenuEntry::WholeDatabase:
        return u"Teljes adatbázis"_s;
    }
    return {};
}

} // namespace

// Each lambda captures the command pointer as it is now, so this must run after `connectCommands`
// has set `m_commands`. An entry with no case here gets an empty function.
std::function<void()> MainWindow::gridMenuHandler(GridMenuEntry entry)
{
    ListingCommands* c = m_commands;
    switch (entry) {
    case GridMenuEntry::Columns:
        return [this] { m_columns->chooseColumns(); };
    case GridMenuEntry::Delete:
        return [c] { c->deleteSelected(); };
    case GridMenuEntry::SelectAll:
        return [c] { c->selectAll(); };
    case GridMenuEntry::Duplicate:
        return [c] { c->duplicateSelected(); };
    case GridMenuEntry::ToUpload:
        return [c] { c->moveToUpload(); };
    case GridMenuEntry::ToEditing:
        return [c] { c->moveToEditing(); };
    case GridMenuEntry::WholeDatabase:
        return [this] { m_search->endSearch(); };
    case GridMenuEntry::Upload:
        return [this] { m_uploadCommands->upload(); };
    case GridMenuEntry::Fee:
        return [this] { m_uploadCommands->estimateFees(); };
    case GridMenuEntry::Bulk:
        return [c] { c->bulkModify(); };
    case GridMenuEntry::Preview:
        return [c] { c->previewListing(); };
        return {};
    }
    return {};
}

void MainWindow::createGridMenus()
{
    // Each menu is a child of its grid and is opened at the click point, mapped from the grid's
    // viewport to the screen.
    for (const GridMenuLayout& layout : gridMenuLayouts()) {
        DataGrid* grid = m_displays->grid(layout.display, layout.tab);
        auto* menu = new QMenu(grid);
        menu->setObjectName(grid->objectName() + u"Menu"_s);
        for (GridMenuEntry entry : layout.entries) {
            QAction* action = menu->addAction(gridMenuCaption(entry, layout.display));
            const std::function<void()> handler = gridMenuHandler(entry);
            // An entry with no handler still shows, but disabled.
            action->setEnabled(static_cast<bool>(handler));
            if (handler)
                connect(action, &QAction::triggered, this, handler);
        }
        grid->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(grid, &QWidget::customContextMenuRequested, menu,
                [menu, grid](const QPoint& at) { menu->popup(grid->viewport()->mapToGlobal(at)); });
    }
}

void MainWindow::setCommandEnabled(QObject* command, bool enabled)
{
    // A command listed in `m_unavailable` stays disabled whatever the caller asks. Actions and
    // widgets are told apart by `qobject_cast`, and other objects are left unchanged.
    enabled = enabled && !m_unavailable.contains(command);
    if (auto* action = qobject_cast<QAction*>(command))
        action->setEnabled(enabled);
    else if (auto* widget = qobject_cast<QWidget*>(command))
        widget->setEnabled(enabled);
}

void MainWindow::showTabCommands(int tab)
{
    // Enabling here depends on the tab alone; `enableListCommands` then narrows it once the list
    // shows whether it has rows.
    setCommandEnabled(m_toUploadAction, tab == bq::TabEditing);
    setCommandEnabled(m_editListingAction, tab == bq::TabEditing);
    setCommandEnabled(m_duplicateAction, tab == bq::TabEditing);
    setCommandEnabled(m_feeEstimateAction, tab == bq::TabWaiting);
    setCommandEnabled(m_toEditingAction, tab == bq::TabWaiting);
    setCommandEnabled(m_uploadAction, tab == bq::TabWaiting);
    // In the sold view the grid buttons and the toolbar keep the sold view's arrangement.
    if (!m_sold->isShown()) {
        placeGridButtons();
        placeToolbarForTab(tab);
    }
}

void MainWindow::enableListCommands(int tab, bool hasRows)
{
    // Commands are indexed by tab. The to-editing action appears for both the waiting and the
    // uploaded tab, so the list captioned last decides its state.
    const QList<QObject*> commands[bq::ListingTabCount] = {
        {m_editListingButton, m_deleteButton, m_toUploadButton, m_previewButton, m_bulkButton, m_editListingAction,
         m_toUploadAction, m_previewAction},
        {m_previewButton, m_feeButton, m_toEditingButton, m_uploadButton, m_previewAction, m_feeEstimateAction,
         m_toEditingAction, m_uploadAction},
        {m_moveToEditingButton, m_copyToEditingButton, m_toEditingAction},
    };
    for (QObject* command : commands[tab])
        setCommandEnabled(command, hasRows);
}

void MainWindow::placeGridButtons()
{
    const QList<QPushButton*> perTab[bq::ListingTabCount] = {
        {m_newListingButton, m_editListingButton, m_deleteButton, m_previewButton, m_bulkButton, m_toUploadButton},
        {m_previewButton, m_feeButton, m_toEditingButton, m_uploadButton},
        {m_moveToEditingButton, m_copyToEditingButton},
    };
    const bool listingView = !m_sold->isShown();
    // The buttons to show are picked by the shared current tab, whichever display is shown.
    const QList<QPushButton*>& shown = perTab[m_displays->currentTab()];
    // The row sits 75 pixels above the window's bottom edge; for a window 700 high the row top is
    // 100 + 700 − 175 = 625.
    const int top = kPanelTop + height() - 175;
    int left = 10;
    // Shown buttons are packed left to right from x = 10 with 2-pixel gaps in this fixed order;
    // hidden ones take no room. With two 78-wide buttons the second starts at 90.
    for (QPushButton* button :
         {m_newListingButton, m_editListingButton, m_deleteButton, m_previewButton, m_bulkButton, m_toUploadButton,
          m_feeButton, m_toEditingButton, m_uploadButton, m_moveToEditingButton, m_copyToEditingButton}) {
        const bool visible = listingView && shown.contains(button);
        button->setVisible(visible);
        if (visible) {
            button->move(left, top);
            button->raise();
            left += button->width() + 2;
        }
    }
    // Placed 10 pixels past the last shown button, and visible only in the listing view during a
    // search.
    m_wholeDatabaseButton->move(left + 10, top);
    m_wholeDatabaseButton->setVisible(listingView && m_displays->searchMode());
    m_wholeDatabaseButton->raise();
    // The frame placement below depends on where these buttons ended up, so it runs after them.
    placeSearchFrame();
}

void MainWindow::placeSearchFrame()
{
    if (!m_searchFrame)
        return; // the toolbar is placed before the frame exists
    // For a wide window the frame goes top right. With the exit tool at 895 and 92 wide, its right
    // edge is 986, giving x = 996; with exit at 711, 812 is below 967, so x = 967.
    if (width() > kFrameAtTopFromWidth) {
        // Beside the toolbar, right of its last button.
        const int x = std::max(kFrameLeftAtTop, m_exitTool->geometry().right() + 10);
        m_searchFrame->setGeometry(x, 0, kFrameWidth, kFrameHeight);
    } else {
        // Below the lists, right of the grid buttons that are shown.
        int buttonsRight = 0;
        // Only buttons that are direct children of the central widget and visible within it count;
        // tool buttons belong to the toolbar and are not included.
        for (const QPushButton* button : centralWidget()->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
            if (button->isVisibleTo(centralWidget()))
                buttonsRight = std::max(buttonsRight, button->geometry().right());
        }
        const int x = std::max(kFrameLeftBelow, buttonsRight + 10);
        // The frame's top is 5 pixels below the bottom of the plain tab set, counted from the
        // plain panel's top.
        m_searchFrame->setGeometry(x, m_displays->plainPanel->y() + m_displays->plainTabs->height() + 5, kFrameWidth,
                                   kFrameHeight);
    }
    m_searchFrame->raise();
}

void MainWindow::placeToolbarForTab(int tab)
{
    // Tab 1 is the one that shows the upload and fee tools; the tools after them shift right to
    // make room.
    const bool waiting = tab == 1;
    m_uploadTool->setVisible(waiting);
    m_feeTool->setVisible(waiting);
    if (waiting) {
        m_uploadTool->move(504, 2);
        m_feeTool->move(596, 2);
        m_importTool->move(688, 2);
        m_exportTool->move(791, 2);
        m_exitTool->move(895, 2);
    } else {
        m_importTool->move(504, 2);
        m_exportTool->move(607, 2);
        m_exitTool->move(711, 2);
    }
    placeSearchFrame();
}

void MainWindow::showStartupToolbar()
{
    // The start-up toolbar holds the listing view's tools; the upload, fee, delete and listings
    // tools are hidden.
    for (QToolButton* button : {m_saveAsTool, m_newDatabaseTool, m_openTool, m_downloadTool, m_importTool, m_exportTool,
                                m_exitTool, m_soldItemsTool})
        button->show();
    for (QToolButton* button : {m_uploadTool, m_feeTool, m_deleteTool, m_listingsTool})
        button->hide();
    placeToolbarForTab(0);
}

void MainWindow::layoutPanels(bool startUp)
{
    const int windowWidth = width();
    const int windowHeight = height();
    // At a width of 800 or less nothing is laid out, and the widgets keep their last geometry.
    if (windowWidth <= 800)
        return;
    m_toolbar->setGeometry(0, 0, windowWidth, m_toolbar->height());
    const bool frameAtTop = windowWidth > kFrameAtTopFromWidth;
    // For a 1024 × 700 window the panel rectangle is (10, 100, 1004, 560), shared by the plain,
    // search and sold panels.
    const QRect panel(10, kPanelTop, windowWidth - 20, windowHeight - 140);
    for (QWidget* each : {m_displays->plainPanel, m_displays->searchPanel, m_sold->panel})
        each->setGeometry(panel);
    // Tab sets leave 50 pixels at the bottom for the button row, and 50 more when the frame sits
    // below them. At 1024 × 700 the height is 560 − 100 = 460.
    const int tabHeight = panel.height() - 50 - (frameAtTop ? 0 : 50);
    for (QTabWidget* tabs : {m_displays->plainTabs, m_displays->searchResultTabs})
        tabs->setGeometry(10, 0, panel.width() - 20, tabHeight);
    placeGridButtons();
    m_sold->heading->setGeometry(10, 5, panel.width() - 20, 22);
    m_sold->grid->setGeometry(10, 30, panel.width() - 20, panel.height() - 45);
    // Only at start-up is the sold panel hidden and its heading set; later layouts leave both
    // alone.
    if (startUp) {
        m_sold->panel->hide();
        m_sold->heading->setText(bq::Messages().soldItemsHeading);
    }
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    layoutPanels();
}

bq::DatabaseKind MainWindow::shownKind() const
{
    // The file commands work on the database of the view that is shown.
    return m_sold->isShown() ? bq::DatabaseKind::Sold : bq::DatabaseKind::Listings;
}

void MainWindow::toggleSoldItemsView()
{
    if (m_sold->isShown())
        showListingView();
    else
        showSoldView();
}

void MainWindow::showSoldView()
{
    m_sold->setShown(true);
    m_displays->plainPanel->hide();
    m_displays->searchPanel->hide();
    m_sold->panel->show();
    m_sold->heading->show();
    m_sold->grid->show();
    // The sold list is reloaded each time the view is entered.
    m_sold->reload();
    // Listing-only menus and tools are hidden while the sold view is shown, and the sold view's
    // listings and delete tools take their place.
    m_listingsMenu->menuAction()->setVisible(false);
    m_duplicateAction->setVisible(false);
    m_importCsvAction->setVisible(false);
    m_importOsCommerceAction->setVisible(false);
    m_deleteFinishedAction->setVisible(true);
    for (QToolButton* button : {m_importTool, m_uploadTool, m_feeTool, m_soldItemsTool})
        button->hide();
    m_listingsTool->show();
    m_deleteTool->show();
    placeGridButtons();
    m_search->viewSwitched(true);
    // Make-default is offered only when the sold database in use is not already the default.
    m_makeDefaultDatabaseAction->setEnabled(!m_state.databases.isCurrentDefault(bq::DatabaseKind::Sold));
}

void MainWindow::showListingView()
{
    m_sold->setShown(false);
    m_sold->panel->hide();
    (m_displays->searchMode() ? m_displays->searchPanel : m_displays->plainPanel)->show();
    m_listingsMenu->menuAction()->setVisible(true);
    m_duplicateAction->setVisible(true);
    m_importCsvAction->setVisible(true);
    m_importOsCommerceAction->setVisible(true);
    m_deleteFinishedAction->setVisible(false);
    m_importTool->show();
    m_soldItemsTool->show();
    m_listingsTool->hide();
    m_deleteTool->hide();
    // The toolbar is placed again for the current tab, because the sold view rearranged it.
    placeToolbarForTab(m_displays->currentTab());
    placeGridButtons();
    m_search->viewSwitched(false);
    m_makeDefaultDatabaseAction->setEnabled(!m_state.databases.isCurrentDefault(bq::DatabaseKind::Listings));
}

void MainWindow::layoutForStartup()
{
    layoutPanels(true);
    m_displays->plainPanel->show();
}

void MainWindow::showListingPanels()
{
    m_sold->panel->hide();
    m_displays->plainPanel->show();
    m_searchFrame->show();
}

void MainWindow::enableCsvExport()
{
    m_exportCsvAction->setEnabled(true);
}

void MainWindow::enableMarketplaceCommands()
{
    const auto enable = [this](QAction* action, void (MainWindow::*request)()) {
        action->setEnabled(true);
        connect(action, &QAction::triggered, this, request);
    };
    enable(m_loginAction, &MainWindow::loginRequested);
    enable(m_logoutAction, &MainWindow::logoutRequested);
    enable(m_refreshAction, &MainWindow::referenceRefreshRequested);
    enable(m_settingsAction, &MainWindow::settingsRequested);
    enable(m_downloadDeliveryTemplatesAction, &MainWindow::deliveryTemplatesRequested);
}

void MainWindow::enableDownloadCommands()
{
    m_downloadListingsAction->setEnabled(true);
    m_downloadTool->setEnabled(true);
    m_priceComparisonAction->setEnabled(true);
    connect(m_downloadListingsAction, &QAction::triggered, this, &MainWindow::listingDownloadRequested);
    connect(m_downloadTool, &QToolButton::clicked, this, &MainWindow::listingDownloadRequested);
    connect(m_priceComparisonAction, &QAction::triggered, this, &MainWindow::priceComparisonDownloadRequested);
}

void MainWindow::reloadAllLists()
{
    // Reloads by treating every grid as reopened.
    listingsReopened(true);
}

void MainWindow::showLoggedIn(bool loggedIn)
{
    m_loginAction->setEnabled(!loggedIn);
    m_logoutAction->setEnabled(loggedIn);
}

void MainWindow::applyStoredColumnChoices()
{
    m_columns->applyStoredChoices();
}

void MainWindow::newDatabase()
{
    m_state.databases.NewDatabase(shownKind());
}

void MainWindow::openDatabase()
{
    if (m_state.databases.OpenChosenFile(shownKind()))
        m_searchFrame->show();
}

void MainWindow::saveDatabaseAs()
{
    m_state.databases.SaveAs(shownKind());
}

void MainWindow::makeDatabaseDefault()
{
    m_state.databases.MakeDefault(shownKind());
}

void MainWindow::listingsAboutToClose()
{
    m_displays->releaseLists();
}

void MainWindow::soldAboutToClose()
{
    m_sold->release();
}

void MainWindow::listingsReopened(bool allGrids)
{
    // Either all six lists or only the shown display's three are marked. The hidden whole-table
    // grid is reloaded, and only the current list is queried now.
    if (allGrids)
        m_displays->markAll();
    else
        m_displays->markDisplay(m_displays->display());
    m_displays->loadWholeTable();
    m_displays->refreshList();
}

void MainWindow::soldReopened()
{
    m_sold->reload();
}

void MainWindow::makeDefaultEnabledChanged(bool enabled)
{
    m_makeDefaultDatabaseAction->setEnabled(enabled);
}

void MainWindow::saveAsEnabled()
{
    m_saveDatabaseAsAction->setEnabled(true);
    m_saveAsTool->setEnabled(true);
}

void MainWindow::listingsOpening()
{
    // A newly opened file starts on its plain lists.
    if (m_displays->searchMode()) {
        m_displays->setSearchMode(false);
        m_displays->searchPanel->hide();
        if (!m_sold->isShown())
            m_displays->plainPanel->show();
        m_searchFrame->wholeDatabaseButton->hide();
        placeGridButtons();
    }
    // Opening a listings file turns on the edit and listings menus, which are disabled at
    // construction.
    m_editMenu->setEnabled(true);
    m_listingsMenu->setEnabled(true);
}

void MainWindow::openHelp()
{
    // The help file is made ready in the program's folders first, and a failure there stops before
    // anything is opened.
    const bq::Result<QString> help = bq::EnsureHelpFile(m_state.folders);
    if (!help) {
        m_state.ui.error(help.errorText());
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(*help)))
        m_state.ui.error(bq::Messages().fileOpenErrorPrefix + *help);
}

void MainWindow::showAbout()
{
    // One about box is reused, found among the window's children.
    AboutBox* about = findChild<AboutBox*>();
    if (!about)
        about = new AboutBox(this);
    about->exec();
}

void MainWindow::showStatus(const QString& text)
{
    statusBar()->showMessage(text);
}

void MainWindow::restoreWindowPlace()
{
    // The stored value is the window geometry encoded as Base64 text.
    const QByteArray stored = QByteArray::fromBase64(m_state.settings.ReadSetting(QString(kWindowPlaceKey)).toLatin1());
    // An empty or unusable stored value falls back to the default size and place below.
    if (!stored.isEmpty() && restoreGeometry(stored))
        return;
    // The first start: 1024 × 700, or less where the screen is smaller, in the middle of it.
    QSize size(1024, 700);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        // A 1024 × 700 window on an 800 × 600 available area becomes 800 × 600, centred on the
        // available area.
        size = size.boundedTo(available.size());
        move(available.center() - QPoint(size.width() / 2, size.height() / 2));
    }
    resize(size);
}

void MainWindow::exitProgram()
{
    // The guard makes a second call do nothing, so the widths and window place are stored, and
    // saving offered, once per run even when both the exit command and the close event arrive.
    if (m_exiting)
        return;
    m_exiting = true;
    m_columns->storeColumnWidths();
    // A window place that cannot be kept is not worth holding up the exit for.
    static_cast<void>(
        m_state.settings.WriteSetting(QString(kWindowPlaceKey), QString::fromLatin1(saveGeometry().toBase64())));
    // The database offered for saving is the one whose panel is visible: the sold one when the
    // sold panel shows, otherwise the listings one.
    m_state.databases.OfferSave(m_sold->panel->isVisible() ? bq::DatabaseKind::Sold : bq::DatabaseKind::Listings);
    QApplication::exit(0);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    exitProgram();
    // The close is accepted after the exit steps have run.
    event->accept();
}
