#include "workspace/ui/TForm1.h"

#include "core/AppState.h"
#include "core/MessageTable.h"
#include "core/UserInteraction.h"
#include "core/ui/TForm14.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFile>
#include <QMenuBar>
#include <QStyle>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kToolButtonWidth = 92;
constexpr int kToolButtonHeight = 40;

} // namespace

TForm1::TForm1(bq::AppState& state, QWidget* parent) : QMainWindow(parent), m_state(state)
{
    setObjectName(u"TForm1"_s);
    setWindowTitle(u"Brontal Qor"_s);
    resize(1024, 700);
    createMenus();
    createToolbar();
    createPanels();
    m_state.databases.setListener(this);
}

QAction* TForm1::addMenuAction(QMenu* menu, const QString& objectName, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(objectName);
    // Enabled where a handler is connected below; the commands of later parts wait for them.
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
    SaveDB->setEnabled(false);
    MakeDefaultDb->setEnabled(false);
}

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

void TForm1::createToolbar()
{
    ToolBar1 = new QWidget(this);
    ToolBar1->setObjectName(u"ToolBar1"_s);
    ToolBar1->setFixedHeight(kToolButtonHeight + 4);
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

    SaveAsButton->move(4, 2);
    NewDbButton->move(4 + 1 * (kToolButtonWidth + 8), 2);
    OpenButton->move(4 + 2 * (kToolButtonWidth + 8), 2);
    DownloadButton->move(4 + 3 * (kToolButtonWidth + 8), 2);
    SoldButton->move(4 + 4 * (kToolButtonWidth + 8), 2);

    connect(NewDbButton, &QToolButton::clicked, this, &TForm1::Startdb);
    connect(OpenButton, &QToolButton::clicked, this, &TForm1::OpenDBclick);
    connect(SaveAsButton, &QToolButton::clicked, this, &TForm1::bnExtractClick);
    connect(ExitButton, &QToolButton::clicked, this, &TForm1::Exit);
    NewDbButton->setEnabled(true);
    OpenButton->setEnabled(true);
    ExitButton->setEnabled(true);
    // The sold-items view places these two; the listing view never shows them.
    SoldButton2->move(4 + 4 * (kToolButtonWidth + 8), 2);
    DeleteButton->move(4 + 5 * (kToolButtonWidth + 8), 2);
    SoldButton2->hide();
    DeleteButton->hide();
    PlaceToolbarForTab(0);
}

void TForm1::createPanels()
{
    auto* central = new QWidget(this);
    central->setObjectName(u"CentralArea"_s);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ToolBar1);
    Panel1 = new QWidget(central);
    Panel1->setObjectName(u"Panel1"_s);
    Panel9 = new QWidget(central);
    Panel9->setObjectName(u"Panel9"_s);
    Panel9->hide();
    layout->addWidget(Panel1, 1);
    layout->addWidget(Panel9, 1);
    setCentralWidget(central);
}

void TForm1::PlaceToolbarForTab(int tab)
{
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

void TForm1::ShowStartupToolbar()
{
    for (QToolButton* button : {SaveAsButton, NewDbButton, OpenButton, DownloadButton, ImportButton, ExportButton,
                                ExitButton, SoldButton})
        button->show();
    for (QToolButton* button : {UploadButton, FeeButton, DeleteButton, SoldButton2})
        button->hide();
    PlaceToolbarForTab(0);
}

void TForm1::Startdb()
{
    m_state.databases.Startdb();
}

void TForm1::OpenDBclick()
{
    m_state.databases.OpenDBclick();
}

void TForm1::bnExtractClick()
{
    m_state.databases.bnExtractClick();
}

void TForm1::MakeDefaultDbClick()
{
    m_state.databases.MakeDefaultDbClick();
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
    EditButton->setEnabled(true);
    AuktionButton->setEnabled(true);
}

void TForm1::menuHelpClick()
{
    const QString help = m_state.folders.helpFile();
    if (!QFile::exists(help) || !QDesktopServices::openUrl(QUrl::fromLocalFile(help)))
        m_state.ui.error(bq::Messages().fileOpenErrorPrefix + help);
}

void TForm1::AboutClick()
{
    TForm14* about = findChild<TForm14*>();
    if (!about)
        about = new TForm14(this);
    about->exec();
}

void TForm1::Exit()
{
    if (m_exiting)
        return;
    m_exiting = true;
    m_state.databases.setSoldViewShown(Panel9->isVisible());
    m_state.databases.OfferSave();
    QApplication::exit(0);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    Exit();
    event->accept();
}
