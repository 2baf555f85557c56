/*
 * Builds the main window: the menus, a hand-placed toolbar, the listing and sold-items panels, the
 * command buttons under the grids, and the grid context menus. Commands are sent to
 * ListingCommands, ListingSearch and ColumnChooser, which are created here over the shared
 * ListingDisplays and SoldItemsView. The window registers itself as the database listener, and its
 * callbacks release, reload or reset the panels when a file closes or opens. Most menu and toolbar
 * visibility, and all layout, comes from two states: whether the sold view is shown, and the
 * current listing tab. Positions are absolute and are recomputed from the window size on every
 * resize.
 */
#include "workspace/ui/TForm1.h"

#include "appstate/AppState.h"
#include "core/MessageTable.h"
#include "core/UserInteraction.h"
#include "core/ui/TForm14.h"
#include "workspace/ListingLists.h"
#include "workspace/ui/ColumnChooser.h"
#include "workspace/ui/DataGrid.h"
#include "workspace/ui/ListingCommands.h"
#include "workspace/ui/ListingDisplays.h"
#include "workspace/ui/ListingSearch.h"
#include "workspace/ui/SoldItemsView.h"
#include "workspace/ui/TFrame1.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// Fixed pixel sizes of the toolbar buttons and of the buttons under the grids; the hand-placed
// positions below are computed from them.
constexpr int kToolButtonWidth = 92;
constexpr int kToolButtonHeight = 40;
constexpr int kGridButtonWidth = 78;
constexpr int kGridButtonHeight = 25;
// Where the listing panels start below the toolbar, and the size of the search frame.
constexpr int kPanelTop = 100;
constexpr int kFrameWidth = 290;
constexpr int kFrameHeight = 95;

} // namespace

// The order of these steps matters. The toolbar reads the menu actions' texts, the commands need
// the panels and buttons, and the grid menus take a copy of the m_commands pointer.
TForm1::TForm1(bq::AppState& state, QWidget* parent) : QMainWindow(parent), m_state(state)
{
    setObjectName(u"TForm1"_s);
    setWindowTitle(u"Brontal Qor"_s);
    resize(1024, 700);
    createMenus();
    createToolbar();
    createPanels();
    createButtons();
    connectCommands();
    createGridMenus();
    // Registers this window as the listener of the database holder.
    m_state.databases.setListener(this);
    // Applies the first tab's command state and the start-up layout.
    showTabCommands(0);
    ResizePanel(true);
}

QAction* TForm1::addMenuAction(QMenu* menu, const QString& objectName, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(objectName);
    // Enabled where a handler is connected; the commands of later parts wait for them.
    action->setEnabled(false);
    return action;
}

void TForm1::createMenus()
{
    FileMenu = menuBar()->addMenu(u"Fájl"_s);
    FileMenu->setObjectName(u"FileMenu"_s);
    FileLogin = addMenuAction(FileMenu, u"FileLogin"_s, u"Bejelentkezés"_s);
    FileLogout = addMenuAction(FileMenu, u"FileLogout"_s, u"Kijelentkezés"_s);
    FileMenu->addSeparator();
    NewDB = addMenuAction(FileMenu, u"NewDB"_s, u"Új adatbázis"_s);
    SaveDB = addMenuAction(FileMenu, u"SaveDB"_s, u"Adatbázis mentése másként"_s);
    MakeDefaultDb = addMenuAction(FileMenu, u"MakeDefaultDb"_s, u"Adatbázis alapértelmezetté tétele"_s);
    LoadDB = addMenuAction(FileMenu, u"LoadDB"_s, u"Adatbázis betöltése"_s);
    FileMenu->addSeparator();
    Aukcikletltse1 = addMenuAction(FileMenu, u"Aukcikletltse1"_s, u"Aukciók letöltése a Marlioról"_s);
    DataImportCSV = addMenuAction(FileMenu, u"DataImportCSV"_s, u"Adatok importálása CSV-ből"_s);
    Kilps1 = addMenuAction(FileMenu, u"Kilps1"_s, u"Adatok importálása OS commerce-bol"_s);
    CsvExport = addMenuAction(FileMenu, u"CsvExport"_s, u"Adatok exportálása CSV-be"_s);
    FileMenu->addSeparator();
    Update = addMenuAction(FileMenu, u"Update"_s, u"Frissítés"_s);
    Szlltsisablonokletltse1 = addMenuAction(FileMenu, u"Szlltsisablonokletltse1"_s, u"Szállítási sablonok letöltése"_s);
    FileMenu->addSeparator();
    Kilps3 = addMenuAction(FileMenu, u"Kilps3"_s, u"Kilépés"_s);

    EditButton = menuBar()->addMenu(u"Szerkesztés"_s);
    EditButton->setObjectName(u"EditButton"_s);
    menuCopy = addMenuAction(EditButton, u"menuCopy"_s, u"Duplikálás"_s);
    menuCopy->setShortcut(QKeySequence(u"Ctrl+D"_s));
    menuErase = addMenuAction(EditButton, u"menuErase"_s, u"Törlés"_s);
    Finisheddel = addMenuAction(EditButton, u"Finisheddel"_s, u"Befejezettek törlése"_s);
    // Visible only while the sold view is shown; showSoldView and showListingView toggle it.
    Finisheddel->setVisible(false);
    menuSelectAll = addMenuAction(EditButton, u"menuSelectAll"_s, u"Összes kijelölése"_s);
    menuSelectAll->setShortcut(QKeySequence(u"Ctrl+A"_s));
    menuShowColumn = addMenuAction(EditButton, u"menuShowColumn"_s, u"Megjelenített mezők"_s);

    AuktionButton = menuBar()->addMenu(u"Aukciók"_s);
    AuktionButton->setObjectName(u"AuktionButton"_s);
    menuNewAuktion = addMenuAction(AuktionButton, u"menuNewAuktion"_s, u"Új aukció"_s);
    menuEditauktion = addMenuAction(AuktionButton, u"menuEditauktion"_s, u"Aukció szerkesztése"_s);
    menuPreview = addMenuAction(AuktionButton, u"menuPreview"_s, u"Előnézet"_s);
    menuCost = addMenuAction(AuktionButton, u"menuCost"_s, u"Költségkalkuláció"_s);
    menuToEdit = addMenuAction(AuktionButton, u"menuToEdit"_s, u"Szerkesztésre"_s);
    menuToUpload = addMenuAction(AuktionButton, u"menuToUpload"_s, u"Feltöltésre"_s);
    menuUpload = addMenuAction(AuktionButton, u"menuUpload"_s, u"Aukciók feltöltése"_s);

    // A bare menu-bar action with no menu, left disabled.
    Belltsok1 = menuBar()->addAction(u"Beállítások"_s);
    Belltsok1->setObjectName(u"Belltsok1"_s);
    Belltsok1->setEnabled(false);

    HelpMenu = menuBar()->addMenu(u"Súgó"_s);
    HelpMenu->setObjectName(u"HelpMenu"_s);
    menuHelp = addMenuAction(HelpMenu, u"menuHelp"_s, u"Help"_s);
    Nvjegy1 = addMenuAction(HelpMenu, u"Nvjegy1"_s, u"Névjegy"_s);

    // The submenus of listings wait for an open listings database.
    EditButton->setEnabled(false);
    AuktionButton->setEnabled(false);

    // Enables the action and connects it; this is the only place these file and help actions are
    // turned on.
    const auto enableWith = [this](QAction* action, void (TForm1::*handler)()) {
        action->setEnabled(true);
        connect(action, &QAction::triggered, this, handler);
    };
    enableWith(NewDB, &TForm1::Startdb);
    enableWith(LoadDB, &TForm1::OpenDBclick);
    enableWith(SaveDB, &TForm1::bnExtractClick);
    enableWith(MakeDefaultDb, &TForm1::MakeDefaultDbClick);
    enableWith(Kilps3, &TForm1::Exit);
    enableWith(menuHelp, &TForm1::menuHelpClick);
    enableWith(Nvjegy1, &TForm1::AboutClick);
    // Connected but switched off again. saveAsEnabled and makeDefaultEnabledChanged turn them on
    // later.
    SaveDB->setEnabled(false);
    MakeDefaultDb->setEnabled(false);
}

// iconKind is cast directly to a QStyle standard pixmap. Buttons start disabled and are parented
// to ToolBar1, which must already exist.
QToolButton* TForm1::addToolButton(const QString& objectName, int iconKind, const QString& tip)
{
    auto* button = new QToolButton(ToolBar1);
    button->setObjectName(objectName);
    button->setIcon(style()->standardIcon(static_cast<QStyle::StandardPixmap>(iconKind)));
    button->setIconSize(QSize(28, 28));
    button->setToolTip(tip);
    button->resize(kToolButtonWidth, kToolButtonHeight);
    button->setEnabled(false);
    return button;
}

// The toolbar is a plain widget whose buttons are placed by hand rather than a QToolBar, so every
// position here and in PlaceToolbarForTab is absolute.
void TForm1::createToolbar()
{
    auto* central = new QWidget(this);
    central->setObjectName(u"CentralArea"_s);
    setCentralWidget(central);
    ToolBar1 = new QWidget(central);
    ToolBar1->setObjectName(u"ToolBar1"_s);
    ToolBar1->setFixedHeight(kToolButtonHeight + 4);
    // Tooltips reuse the menu actions' texts, so createMenus must run first.
    SaveAsButton = addToolButton(u"SaveAsButton"_s, QStyle::SP_DialogSaveButton, SaveDB->text());
    NewDbButton = addToolButton(u"NewDbButton"_s, QStyle::SP_FileIcon, NewDB->text());
    OpenButton = addToolButton(u"OpenButton"_s, QStyle::SP_DialogOpenButton, LoadDB->text());
    DownloadButton = addToolButton(u"DownloadButton"_s, QStyle::SP_ArrowDown, Aukcikletltse1->text());
    SoldButton = addToolButton(u"SoldButton"_s, QStyle::SP_FileDialogDetailedView, bq::Messages().soldItemsHeading);
    UploadButton = addToolButton(u"UploadButton"_s, QStyle::SP_ArrowUp, menuUpload->text());
    FeeButton = addToolButton(u"FeeButton"_s, QStyle::SP_FileDialogInfoView, menuCost->text());
    ImportButton = addToolButton(u"ImportButton"_s, QStyle::SP_DirOpenIcon, DataImportCSV->text());
    ExportButton = addToolButton(u"ExportButton"_s, QStyle::SP_DriveFDIcon, CsvExport->text());
    ExitButton = addToolButton(u"ExitButton"_s, QStyle::SP_DialogCloseButton, Kilps3->text());
    SoldButton2 = addToolButton(u"SoldButton2"_s, QStyle::SP_FileDialogListView, bq::Messages().soldItemsHeading);
    DeleteButton = addToolButton(u"DeleteButton"_s, QStyle::SP_TrashIcon, menuErase->text());

    // Slots are 100 pixels apart: x = 4 + i × (92 + 8), so slot 4 (SoldButton) sits at 404.
    SaveAsButton->move(4, 2);
    NewDbButton->move(4 + 1 * (kToolButtonWidth + 8), 2);
    OpenButton->move(4 + 2 * (kToolButtonWidth + 8), 2);
    DownloadButton->move(4 + 3 * (kToolButtonWidth + 8), 2);
    SoldButton->move(4 + 4 * (kToolButtonWidth + 8), 2);

    connect(NewDbButton, &QToolButton::clicked, this, &TForm1::Startdb);
    connect(OpenButton, &QToolButton::clicked, this, &TForm1::OpenDBclick);
    connect(SaveAsButton, &QToolButton::clicked, this, &TForm1::bnExtractClick);
    connect(ExitButton, &QToolButton::clicked, this, &TForm1::Exit);
    connect(SoldButton, &QToolButton::clicked, this, &TForm1::MySoldAuctionsClick);
    connect(SoldButton2, &QToolButton::clicked, this, &TForm1::MySoldAuctionsClick);
    // The remaining buttons stay disabled: some are not connected here, and SaveAsButton is
    // enabled through saveAsEnabled.
    for (QToolButton* enabled : {NewDbButton, OpenButton, ExitButton, SoldButton, SoldButton2, DeleteButton})
        enabled->setEnabled(true);
    // The sold-items view places these two; the listing view never shows them.
    SoldButton2->move(4 + 4 * (kToolButtonWidth + 8), 2);
    // SoldButton2 shares SoldButton's slot at 404, so only one of the two is ever shown;
    // DeleteButton takes slot 5 at 504.
    DeleteButton->move(4 + 5 * (kToolButtonWidth + 8), 2);
    SoldButton2->hide();
    DeleteButton->hide();
    PlaceToolbarForTab(0);
}

void TForm1::createPanels()
{
    QWidget* central = centralWidget();
    m_displays = new ListingDisplays(m_state, central);
    m_sold = new SoldItemsView(m_state, central);
    Panel1 = m_displays->Panel1;
    Panel9 = m_sold->Panel9;
    // The search frame is a sibling of the panels in the central widget; raising it keeps it above
    // them.
    SearchFrame = new TFrame1(central);
    SearchFrame->setObjectName(u"SearchFrame"_s);
    SearchFrame->raise();
}

// Grid buttons are parented to the central widget, not to a panel, and start hidden and disabled.
// placeGridButtons decides which are shown and where, and enableListCommands enables them.
QPushButton* TForm1::addGridButton(const QString& objectName, const QString& caption)
{
    auto* button = new QPushButton(caption, centralWidget());
    button->setObjectName(objectName);
    button->resize(kGridButtonWidth, kGridButtonHeight);
    button->setToolTip(caption);
    button->setEnabled(false);
    button->hide();
    return button;
}

void TForm1::createButtons()
{
    NewAukButton = addGridButton(u"NewAukButton"_s, u"Új aukció"_s);
    EditCustBtn = addGridButton(u"EditCustBtn"_s, u"Módosítás"_s);
    DeleteBCust = addGridButton(u"DeleteBCust"_s, u"Törlés"_s);
    PreviewButton = addGridButton(u"PreviewButton"_s, u"Előnézet"_s);
    BulkButton = addGridButton(u"BulkButton"_s, u"Tömeges módosítás"_s);
    ToUploadButton = addGridButton(u"ToUploadButton"_s, u"Feltöltésre"_s);
    CostButton = addGridButton(u"CostButton"_s, u"Költségkalkuláció"_s);
    ToEditButton = addGridButton(u"ToEditButton"_s, u"Szerkesztésre"_s);
    UploadRunButton = addGridButton(u"UploadRunButton"_s, u"Aukciók feltöltése"_s);
    MoveToEditButton = addGridButton(u"MoveToEditButton"_s, u"Szerkesztésre áthelyezés"_s);
    CopyToEditButton = addGridButton(u"CopyToEditButton"_s, u"Szerkesztésre másolás"_s);
    Button3 = addGridButton(u"Button3"_s, u"Teljes adatbázis"_s);
    // These two do not depend on the list having rows, so they are enabled from the start.
    Button3->setEnabled(true);
    NewAukButton->setEnabled(true);
    // The preview, the bulk modification, the fee calculation and the upload come later.
    m_notBuilt = {PreviewButton, BulkButton, CostButton, UploadRunButton, menuPreview, menuCost, menuUpload,
                  UploadButton, FeeButton};
}

void TForm1::connectCommands()
{
    m_commands = new ListingCommands(m_state, *m_displays, *m_sold, this);
    // The search controller works on the search frame and on Button3, which ends a search.
    m_search = new ListingSearch(m_state, *m_displays, *m_sold, *SearchFrame, *Button3);
    m_columns = new ColumnChooser(m_state, *m_displays, *m_sold, this);
    ListingCommands* commands = m_commands;

    // The receiver and handler types vary, so the helper is a generic lambda; like enableWith, it
    // enables the action as it connects it.
    const auto handle = [this](QAction* action, auto receiver, auto handler) {
        action->setEnabled(true);
        connect(action, &QAction::triggered, receiver, handler);
    };
    handle(menuCopy, commands, &ListingCommands::AukCopyClick);
    handle(menuErase, commands, &ListingCommands::DeleteBCust2Click);
    handle(Finisheddel, m_sold, &SoldItemsView::FinisheddelClick);
    handle(menuSelectAll, commands, &ListingCommands::selectallClick1);
    handle(menuShowColumn, m_columns, &ColumnChooser::Oszlopokmdostsa2Click);
    handle(menuNewAuktion, commands, &ListingCommands::NewAukClick);
    handle(menuEditauktion, commands, &ListingCommands::EditCustBtnClick);
    handle(menuToEdit, commands, &ListingCommands::Szerkesztsre1Click);
    handle(menuToUpload, commands, &ListingCommands::Feltltsre1Click);

    connect(NewAukButton, &QPushButton::clicked, commands, &ListingCommands::NewAukClick);
    connect(EditCustBtn, &QPushButton::clicked, commands, &ListingCommands::EditCustBtnClick);
    connect(DeleteBCust, &QPushButton::clicked, commands, &ListingCommands::DeleteBCust2Click);
    connect(ToUploadButton, &QPushButton::clicked, commands, &ListingCommands::Feltltsre1Click);
    connect(ToEditButton, &QPushButton::clicked, commands, &ListingCommands::Szerkesztsre1Click);
    // Moving to editing and the tab's own "to editing" button run the same command.
    connect(MoveToEditButton, &QPushButton::clicked, commands, &ListingCommands::Szerkesztsre1Click);
    connect(CopyToEditButton, &QPushButton::clicked, commands, &ListingCommands::CopyToEditClick);
    // The sold view's toolbar delete runs the same command as the listing delete.
    connect(DeleteButton, &QToolButton::clicked, commands, &ListingCommands::DeleteBCust2Click);

    connect(m_displays, &ListingDisplays::tabShown, this, &TForm1::showTabCommands);
    connect(m_displays, &ListingDisplays::listCaptioned, this, &TForm1::enableListCommands);
    // Title clicks on the listing grids are routed back to the displays' own sort.
    connect(m_displays, &ListingDisplays::titleClicked, m_displays, &ListingDisplays::SortByColumn);
    for (DataGrid* grid : m_displays->listingGrids()) {
        // Each grid is captured in its lambda, so the command knows which grid's current row
        // changed.
        connect(grid, &DataGrid::currentRowChanged, commands,
                [commands, grid](int row) { commands->checkMainPicture(grid, row); });
    }
    // Double-clicking in the editing tab edits the listing, while in the uploaded tab it copies
    // the listing to editing; this holds in both the plain and the search displays.
    for (int display : {ListingDisplays::Plain, ListingDisplays::Search}) {
        connect(m_displays->grid(display, bq::TabEditing), &QAbstractItemView::doubleClicked, commands,
                &ListingCommands::EditCustBtnClick);
        connect(m_displays->grid(display, bq::TabUploaded), &QAbstractItemView::doubleClicked, commands,
                &ListingCommands::CopyToEditClick);
    }
}

// An empty handler produces a disabled menu entry, so unbuilt commands are still listed. The menu
// is parented to the grid and is popped up at the click point. That point arrives in viewport
// coordinates and is mapped to global coordinates for the popup.
QMenu* TForm1::createGridMenu(DataGrid* grid, const QList<std::pair<QString, std::function<void()>>>& entries)
{
    auto* menu = new QMenu(grid);
    menu->setObjectName(grid->objectName() + u"Menu"_s);
    for (const auto& [caption, handler] : entries) {
        QAction* action = menu->addAction(caption);
        action->setEnabled(static_cast<bool>(handler));
        if (handler)
            connect(action, &QAction::triggered, this, handler);
    }
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid, &QWidget::customContextMenuRequested, menu,
            [menu, grid](const QPoint& at) { menu->popup(grid->viewport()->mapToGlobal(at)); });
    return menu;
}

void TForm1::createGridMenus()
{
    // c is copied into the lambdas now, so m_commands must already exist. endSearch reads m_search
    // through this when it is clicked.
    ListingCommands* c = m_commands;
    const std::function<void()> none;
    const std::function<void()> columns = [this] { m_columns->Oszlopokmdostsa2Click(); };
    const std::function<void()> erase = [c] { c->DeleteBCust2Click(); };
    const std::function<void()> all = [c] { c->selectallClick1(); };
    const std::function<void()> duplicate = [c] { c->AukCopyClick(); };
    const std::function<void()> toUpload = [c] { c->Feltltsre1Click(); };
    const std::function<void()> toEdit = [c] { c->Szerkesztsre1Click(); };
    const std::function<void()> endSearch = [this] { m_search->Button3Click(); };
    const auto grid = [this](int display, int tab) { return m_displays->grid(display, tab); };
    const int plain = ListingDisplays::Plain;
    const int found = ListingDisplays::Search;

    createGridMenu(grid(plain, bq::TabEditing),
                   {{u"Oszlopok módosítása"_s, columns}, {u"Törlés"_s, erase}, {u"Összes kijelölése"_s, all},
                    {u"Aukció duplikálása"_s, duplicate}, {u"Tömeges módosítás"_s, none}, {u"Előnézet"_s, none},
                    {u"Feltöltésre"_s, toUpload}});
    // The search display's menus add "Teljes adatbázis", which ends the search.
    createGridMenu(grid(found, bq::TabEditing),
                   {{u"Oszlopok módosítása"_s, columns}, {u"Töröl"_s, erase}, {u"Összes kijelölése"_s, all},
                    {u"Aukció duplikálása"_s, duplicate}, {u"Tömeges módosítás"_s, none}, {u"Előnézet"_s, none},
                    {u"Feltöltésre"_s, toUpload}, {u"Teljes adatbázis"_s, endSearch}});
    createGridMenu(grid(plain, bq::TabWaiting),
                   {{u"Oszlopok módosítása"_s, columns}, {u"Törlés"_s, erase}, {u"Összes kijelölése"_s, all},
                    {u"Előnézet"_s, none}, {u"Szerkesztésre"_s, toEdit}, {u"Aukciók feltöltése"_s, none},
                    {u"Költség kalkuláció"_s, none}});
    createGridMenu(grid(found, bq::TabWaiting),
                   {{u"Oszlopok módosítása"_s, columns}, {u"Töröl"_s, erase}, {u"Összes kijelölése"_s, all},
                    {u"Előnézet"_s, none}, {u"Szerkesztésre"_s, toEdit}, {u"Aukciók feltöltése"_s, none},
                    {u"Költség kalkuláció"_s, none}, {u"Teljes adatbázis"_s, endSearch}});
    createGridMenu(grid(plain, bq::TabUploaded),
                   {{u"Oszlopok módosítása"_s, columns}, {u"Törlés"_s, erase}, {u"Összes kijelölése"_s, all},
                    {u"Előnézet"_s, none}, {u"Szerkesztésre"_s, toEdit}});
    createGridMenu(grid(found, bq::TabUploaded),
                   {{u"Oszlopok módosítása"_s, columns}, {u"Töröl"_s, erase}, {u"Összes kijelölése"_s, all},
                    {u"Előnézet"_s, none}, {u"Teljes adatbázis"_s, endSearch}, {u"Szerkesztésre"_s, toEdit}});
}

// Works on any QAction or QWidget and ignores other objects. Entries in m_notBuilt are always
// forced off.
void TForm1::setCommandEnabled(QObject* command, bool enabled)
{
    enabled = enabled && !m_notBuilt.contains(command);
    if (auto* action = qobject_cast<QAction*>(command))
        action->setEnabled(enabled);
    else if (auto* widget = qobject_cast<QWidget*>(command))
        widget->setEnabled(enabled);
}

// Enables the tab's menu commands regardless of whether the list has rows. Buttons and toolbar are
// only repositioned while the listing view is shown, so switching tabs behind the sold view leaves
// its layout alone.
void TForm1::showTabCommands(int tab)
{
    setCommandEnabled(menuToUpload, tab == bq::TabEditing);
    setCommandEnabled(menuEditauktion, tab == bq::TabEditing);
    setCommandEnabled(menuCopy, tab == bq::TabEditing);
    setCommandEnabled(menuCost, tab == bq::TabWaiting);
    setCommandEnabled(menuToEdit, tab == bq::TabWaiting);
    setCommandEnabled(menuUpload, tab == bq::TabWaiting);
    if (!m_sold->isShown()) {
        placeGridButtons();
        PlaceToolbarForTab(tab);
    }
}

void TForm1::enableListCommands(int tab, bool hasRows)
{
    // The three rows belong to the editing, waiting and uploaded tabs in that order; tab indexes
    // the array directly, so it must lie in 0 to ListingTabCount-1.
    const QList<QObject*> commands[bq::ListingTabCount] = {
        {EditCustBtn, DeleteBCust, ToUploadButton, PreviewButton, BulkButton, menuEditauktion, menuToUpload,
         menuPreview},
        {PreviewButton, CostButton, ToEditButton, UploadRunButton, menuPreview, menuCost, menuToEdit, menuUpload},
        {MoveToEditButton, CopyToEditButton, menuToEdit},
    };
    for (QObject* command : commands[tab])
        setCommandEnabled(command, hasRows);
}

void TForm1::placeGridButtons()
{
    // perTab uses the same tab order as enableListCommands. A button listed for several tabs, such
    // as PreviewButton, is shown wherever its tab is current.
    const QList<QPushButton*> perTab[bq::ListingTabCount] = {
        {NewAukButton, EditCustBtn, DeleteBCust, PreviewButton, BulkButton, ToUploadButton},
        {PreviewButton, CostButton, ToEditButton, UploadRunButton},
        {MoveToEditButton, CopyToEditButton},
    };
    const bool listingView = !m_sold->isShown();
    const QList<QPushButton*>& shown = perTab[m_displays->currentTab()];
    // The button row sits 75 pixels above the bottom of the listing panel, measured from the
    // window height; a 700-pixel window gives top = 625.
    const int top = kPanelTop + height() - 175;
    int left = 10;
    // Shown buttons are packed left to right in this fixed order, 80 pixels apart. For example,
    // the editing tab's six buttons land at 10, 90, …, 410, which leaves left = 490 and puts
    // Button3 at 500.
    for (QPushButton* button : {NewAukButton, EditCustBtn, DeleteBCust, PreviewButton, BulkButton, ToUploadButton,
                                CostButton, ToEditButton, UploadRunButton, MoveToEditButton, CopyToEditButton}) {
        const bool visible = listingView && shown.contains(button);
        button->setVisible(visible);
        if (visible) {
            button->move(left, top);
            button->raise();
            left += kGridButtonWidth + 2;
        }
    }
    Button3->move(left + 10, top);
    // The end-search button appears only in the listing view while the search display is active.
    Button3->setVisible(listingView && m_displays->searchMode());
    Button3->raise();
}

void TForm1::PlaceToolbarForTab(int tab)
{
    // Tab 1 is the waiting tab, the only one that shows the upload and fee buttons; the buttons to
    // their right shift to make room.
    const bool waiting = tab == 1;
    UploadButton->setVisible(waiting);
    FeeButton->setVisible(waiting);
    if (waiting) {
        UploadButton->move(504, 2);
        FeeButton->move(596, 2);
        ImportButton->move(688, 2);
        ExportButton->move(791, 2);
        ExitButton->move(895, 2);
    } else {
        ImportButton->move(504, 2);
        ExportButton->move(607, 2);
        ExitButton->move(711, 2);
    }
}

// Resets the toolbar to the listing view's tab-0 layout, whatever view or tab was shown before.
void TForm1::ShowStartupToolbar()
{
    for (QToolButton* button : {SaveAsButton, NewDbButton, OpenButton, DownloadButton, ImportButton, ExportButton,
                                ExitButton, SoldButton})
        button->show();
    for (QToolButton* button : {UploadButton, FeeButton, DeleteButton, SoldButton2})
        button->hide();
    PlaceToolbarForTab(0);
}

void TForm1::ResizePanel(bool startUp)
{
    const int windowWidth = width();
    const int windowHeight = height();
    // At 800 pixels wide or less the layout is left as it was.
    if (windowWidth <= 800)
        return;
    ToolBar1->setGeometry(0, 0, windowWidth, ToolBar1->height());
    // Above 1260 pixels the search frame moves to the top right, and the tabs gain the 50 pixels
    // it would otherwise take below them.
    const bool frameAtTop = windowWidth > 1260;
    const QRect panel(10, kPanelTop, windowWidth - 20, windowHeight - 140);
    for (QWidget* each : {m_displays->Panel1, m_displays->Panel3, m_sold->Panel9})
        each->setGeometry(panel);
    // For a 1024 × 700 window the panel is 1004 × 560 at (10,100), the tabs are 460 high, and the
    // search frame is placed at (500,565).
    const int tabHeight = panel.height() - 50 - (frameAtTop ? 0 : 50);
    for (QTabWidget* tabs : {m_displays->TabControl2, m_displays->TabControl1})
        tabs->setGeometry(10, 0, panel.width() - 20, tabHeight);
    if (frameAtTop)
        SearchFrame->setGeometry(967, 0, kFrameWidth, kFrameHeight);
    else
        SearchFrame->setGeometry(500, kPanelTop + tabHeight + 5, kFrameWidth, kFrameHeight);
    SearchFrame->raise();
    placeGridButtons();
    // The sold view's heading and grid are placed inside their own panel's coordinates.
    m_sold->Label1->setGeometry(10, 5, panel.width() - 20, 22);
    m_sold->DBGrid8->setGeometry(10, 30, panel.width() - 20, panel.height() - 45);
    // Only at start-up is the sold panel hidden and its heading text reset.
    if (startUp) {
        m_sold->Panel9->hide();
        m_sold->Label1->setText(bq::Messages().soldItemsHeading);
    }
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // ResizePanel runs with its default argument, so a resize never hides the sold panel.
    ResizePanel();
}

// The file commands act on the database of the view currently shown.
bq::DatabaseKind TForm1::shownKind() const
{
    return m_sold->isShown() ? bq::DatabaseKind::Sold : bq::DatabaseKind::Listings;
}

void TForm1::MySoldAuctionsClick()
{
    if (m_sold->isShown())
        showListingView();
    else
        showSoldView();
}

void TForm1::showSoldView()
{
    // The shown flag is set before placeGridButtons, so the listing buttons are hidden. The sold
    // list is re-queried each time the view is shown.
    m_sold->setShown(true);
    m_displays->Panel1->hide();
    m_displays->Panel3->hide();
    m_sold->Panel9->show();
    m_sold->Label1->show();
    m_sold->DBGrid8->show();
    m_sold->reload();
    AuktionButton->menuAction()->setVisible(false);
    menuCopy->setVisible(false);
    DataImportCSV->setVisible(false);
    Kilps1->setVisible(false);
    Finisheddel->setVisible(true);
    for (QToolButton* button : {ImportButton, UploadButton, FeeButton, SoldButton})
        button->hide();
    SoldButton2->show();
    DeleteButton->show();
    placeGridButtons();
    m_search->viewSwitched(true);
    // "Make default" is offered only when the sold database is not already the default.
    MakeDefaultDb->setEnabled(!m_state.databases.isCurrentDefault(bq::DatabaseKind::Sold));
}

void TForm1::showListingView()
{
    m_sold->setShown(false);
    m_sold->Panel9->hide();
    (m_displays->searchMode() ? m_displays->Panel3 : m_displays->Panel1)->show();
    AuktionButton->menuAction()->setVisible(true);
    menuCopy->setVisible(true);
    DataImportCSV->setVisible(true);
    Kilps1->setVisible(true);
    Finisheddel->setVisible(false);
    ImportButton->show();
    SoldButton->show();
    SoldButton2->hide();
    DeleteButton->hide();
    // Called because the sold view hid buttons whose visibility depends on the tab.
    PlaceToolbarForTab(m_displays->currentTab());
    placeGridButtons();
    m_search->viewSwitched(false);
    MakeDefaultDb->setEnabled(!m_state.databases.isCurrentDefault(bq::DatabaseKind::Listings));
}

void TForm1::ApplyStoredColumnChoices()
{
    m_columns->applyStoredChoices();
}

void TForm1::Startdb()
{
    m_state.databases.NewDatabase(shownKind());
}

void TForm1::OpenDBclick()
{
    // The search frame is shown only when a file was actually opened.
    if (m_state.databases.OpenChosenFile(shownKind()))
        SearchFrame->show();
}

void TForm1::bnExtractClick()
{
    m_state.databases.SaveAs(shownKind());
}

void TForm1::MakeDefaultDbClick()
{
    m_state.databases.MakeDefault(shownKind());
}

void TForm1::listingsAboutToClose()
{
    // The grids let go of the database before it is closed.
    m_displays->releaseLists();
}

void TForm1::soldAboutToClose()
{
    m_sold->release();
}

// Either every grid or only the current display's grids are marked; the whole table is then loaded
// and the list refreshed.
void TForm1::listingsReopened(bool allGrids)
{
    if (allGrids)
        m_displays->markAll();
    else
        m_displays->markDisplay(m_displays->display());
    m_displays->loadWholeTable();
    m_displays->RefreshList();
}

void TForm1::soldReopened()
{
    m_sold->reload();
}

void TForm1::makeDefaultEnabledChanged(bool enabled)
{
    MakeDefaultDb->setEnabled(enabled);
}

void TForm1::saveAsEnabled()
{
    SaveDB->setEnabled(true);
    SaveAsButton->setEnabled(true);
}

void TForm1::listingsOpening()
{
    // A newly opened file starts on its plain lists.
    if (m_displays->searchMode()) {
        m_displays->setSearchMode(false);
        m_displays->Panel3->hide();
        if (!m_sold->isShown())
            m_displays->Panel1->show();
        SearchFrame->Button2->hide();
        placeGridButtons();
    }
    // An open listings file enables the Edit and Auctions menus.
    EditButton->setEnabled(true);
    AuktionButton->setEnabled(true);
}

void TForm1::menuHelpClick()
{
    const QString help = m_state.folders.helpFile();
    // The same error, the prefix followed by the path, is shown whether the file is missing or the
    // system cannot open it.
    if (!QFile::exists(help) || !QDesktopServices::openUrl(QUrl::fromLocalFile(help)))
        m_state.ui.error(bq::Messages().fileOpenErrorPrefix + help);
}

void TForm1::AboutClick()
{
    // The About dialog is created once as a child of the window and reused, modal, on later calls.
    TForm14* about = findChild<TForm14*>();
    if (!about)
        about = new TForm14(this);
    about->exec();
}

void TForm1::Exit()
{
    // closeEvent also calls Exit. The flag makes storing column widths and offering to save happen
    // once, even when both paths run.
    if (m_exiting)
        return;
    m_exiting = true;
    m_columns->storeColumnWidths();
    // The save offer is for the database of whichever panel is visible.
    m_state.databases.OfferSave(Panel9->isVisible() ? bq::DatabaseKind::Sold : bq::DatabaseKind::Listings);
    QApplication::exit(0);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    Exit();
    // The close is accepted whatever the save offer returned.
    event->accept();
}
