/*
 * Drives the main window's listing lists on a real listings database through a
 * DesktopProgramFixture. Each slot seeds the listings file with SQL via prepare, starts the
 * program, finds grids, tabs, buttons and actions by object name, and checks both the widgets and
 * the database. Message boxes are answered in advance with presetAnswers and inspected through
 * recordedMessages, which init empties before every slot. OnNextModal and ShowWatcher step into a
 * dialog or the progress window while it is open. Seeding and settings writes have to happen
 * before start for the window to see them.
 */
#include "support/DesktopProgramFixture.h"
#include "support/TestJpeg.h"

#include "core/ui/ProgressWindow.h"
#include "editor/ui/ListingEditor.h"
#include "support/OnNextModal.h"
#include "support/ShowWatcher.h"
#include "support/WindowControls.h"
#include "workspace/ColumnCaptions.h"
#include "workspace/PagedSqlModel.h"
#include "workspace/StatusTexts.h"
#include "workspace/ui/ColumnChooserDialog.h"
#include "workspace/ui/ListingDisplays.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using namespace Qt::StringLiterals;

// The listing lists of the main window on a real database: tabs, moves, duplicate, delete,
// search, sorting and the column chooser, driven through the window's own controls.
class ListingWorkspaceTest : public QObject {
    Q_OBJECT

private:
    // Builds one MarlioQor INSERT with the required columns filled with fixed values. extraColumns
    // must begin with ", " and extraValues must hold the matching SQL literals in the same order.
    // name and state are pasted between quotes as they are, so they must not contain an
    // apostrophe. Example: listing("b", "n", ", ProductFixPrice", ", 500") gives "... ProductQt,
    // ProductFixPrice) VALUES ('b', 'n', 1000, 1000, 'leírás', 0, 1, 1, 500)".
    static QString listing(const QString& name, const QString& state, const QString& extraColumns = {},
                           const QString& extraValues = {})
    {
        return u"INSERT INTO MarlioQor (ProductName, Uploaded, ProductUpsetPrice, ProductMinPrice, ProductDesc, "
               u"Category, Warranty, ProductQt"_s
            + extraColumns + u") VALUES ('"_s + name + u"', '"_s + state + u"', 1000, 1000, 'leírás', 0, 1, 1"_s
            + extraValues + u')';
    }

private Q_SLOTS:
    // Qt Test calls init before every slot, so message counts in each slot start from zero.
    void init() { WindowInteraction::recordedMessages().clear(); }

    void showsTheThreeTabsWithTheirCommands()
    {
        DesktopProgramFixture program({.defaultDatabases = true});
        // The Uploaded value picks the tab: "n" rows appear on the editing list, "c" rows on the
        // waiting list and "a" rows on the uploaded list. The waiting row also carries a fault
        // text in Mistake.
        DesktopProgramFixture::prepare(program.listingsFile,
                                       {listing(u"szerkesztett"_s, u"n"_s),
                                        listing(u"váró"_s, u"c"_s, u", Mistake"_s, u", 'Minimálár hiba!'"_s),
                                        listing(u"feltöltött"_s, u"a"_s)});
        QCOMPARE(program.start(), bq::StartupOutcome::Running);
        MainWindow& main = program.main();
        auto* tabs = program.find<QTabWidget>(u"TabControl2"_s);
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->tabText(0), u"Szerkesztés alatt álló aukciók"_s);
        QCOMPARE(tabs->tabText(1), u"Feltöltésre váró aukciók"_s);
        QCOMPARE(tabs->tabText(2), u"Feltöltött aukciók"_s);

        // DBGrid7 is the editing list. Its first column is ProductName, captioned "Terméknév".
        QTableView* editing = program.grid(u"DBGrid7"_s);
        QCOMPARE(DesktopProgramFixture::column(editing, u"ProductName"_s), QStringList{u"szerkesztett"_s});
        QCOMPARE(editing->model()->headerData(0, Qt::Horizontal).toString(), u"Terméknév"_s);
        QCOMPARE(editing->toolTip(), u"Scroll up/down to see other fish!"_s);
        // On the editing tab, moving to upload and copying are enabled, and moving back to editing
        // is not.
        QVERIFY(control<QAction>(main, "menuToUpload")->isEnabled());
        QVERIFY(control<QAction>(main, "menuCopy")->isEnabled());
        QVERIFY(!control<QAction>(main, "menuToEdit")->isEnabled());
        QVERIFY(program.find<QPushButton>(u"NewAukButton"_s)->isVisible());
        QVERIFY(program.find<QPushButton>(u"EditCustBtn"_s)->isEnabled());
        QVERIFY(program.find<QPushButton>(u"PreviewButton"_s)->isEnabled());

        // Switching to the waiting tab swaps Panel2 for Panel4 and hides NewAukButton. It also
        // flips which commands are enabled.
        tabs->setCurrentIndex(1);
        QTableView* waiting = program.grid(u"DBGrid3"_s);
        QVERIFY(program.find<QWidget>(u"Panel4"_s)->isVisible());
        QVERIFY(!program.find<QWidget>(u"Panel2"_s)->isVisible());
        QCOMPARE(DesktopProgramFixture::column(waiting, u"Mistake"_s), QStringList{u"Minimálár hiba!"_s});
        // The Mistake column must be shown and placed at visual position 1, right after the first
        // column.
        QVERIFY(!waiting->isColumnHidden(DesktopProgramFixture::model(waiting).columnOf(u"Mistake"_s)));
        QCOMPARE(waiting->horizontalHeader()->visualIndex(DesktopProgramFixture::model(waiting).columnOf(u"Mistake"_s)),
                 1);
        QVERIFY(!control<QAction>(main, "menuToUpload")->isEnabled());
        QVERIFY(control<QAction>(main, "menuToEdit")->isEnabled());
        QVERIFY(control<QAction>(main, "menuUpload")->isEnabled());
        QVERIFY(control<QAction>(main, "menuCost")->isEnabled());
        QVERIFY(control<QToolButton>(main, "UploadButton")->isVisible());
        // ImportButton's x position depends on the tab: 688 on the waiting tab and 504 on the
        // uploaded tab, as the buttons around it change.
        QCOMPARE(control<QToolButton>(main, "ImportButton")->x(), 688);
        QVERIFY(!program.find<QPushButton>(u"NewAukButton"_s)->isVisible());
        QVERIFY(program.find<QPushButton>(u"ToEditButton"_s)->isEnabled());

        tabs->setCurrentIndex(2);
        QCOMPARE(DesktopProgramFixture::column(program.grid(u"DBGrid4"_s), u"ProductName"_s),
                 QStringList{u"feltöltött"_s});
        QVERIFY(program.find<QPushButton>(u"CopyToEditButton"_s)->isVisible());
        QCOMPARE(control<QToolButton>(main, "ImportButton")->x(), 504);

        // The pop-up menus carry every entry; those without a handler are disabled.
        auto* popup = program.find<QMenu>(u"DBGrid3Menu"_s);
        // A disabled entry would get a " (-)" suffix. The expected list has none, so all seven
        // DBGrid3Menu entries must be enabled here.
        QStringList entries;
        for (QAction* action : popup->actions())
            entries.append(action->text() + (action->isEnabled() ? u""_s : u" (-)"_s));
        QCOMPARE(entries,
                 (QStringList{u"Oszlopok módosítása"_s, u"Törlés"_s, u"Összes kijelölése"_s, u"Előnézet"_s,
                              u"Szerkesztésre"_s, u"Aukciók feltöltése"_s, u"Költség kalkuláció"_s}));
    }

    void movesTheFocusedRowWhenNothingIsSelectedAndBackClearingTheFaults()
    {
        DesktopProgramFixture program({.defaultDatabases = true});
        // Listing b has a fixed price of 500 under its minimum price of 1000, so moving it to the
        // waiting list records a fault.
        DesktopProgramFixture::prepare(program.listingsFile,
                                       {listing(u"a"_s, u"n"_s),
                                        listing(u"b"_s, u"n"_s, u", ProductFixPrice"_s, u", 500"_s),
                                        listing(u"c"_s, u"n"_s)});
        QCOMPARE(program.start(), bq::StartupOutcome::Running);
        MainWindow& main = program.main();
        QTableView* editing = program.grid(u"DBGrid7"_s);
        // NoUpdate makes row 1 (listing b) current without selecting it, so the move has to fall
        // back to the focused row.
        editing->selectionModel()->setCurrentIndex(editing->model()->index(1, 0), QItemSelectionModel::NoUpdate);
        QVERIFY(editing->selectionModel()->selectedRows().isEmpty());

        // Moves b to Uploaded = 'c' with the fault text stored in Mistake. The status bar counts
        // one moved and one faulty listing.
        control<QAction>(main, "menuToUpload")->trigger();
        QCOMPARE(DesktopProgramFixture::column(editing, u"ProductName"_s), (QStringList{u"a"_s, u"c"_s}));
        QCOMPARE(program.value(u"SELECT group_concat(ProductName) FROM MarlioQor WHERE Uploaded = 'c'"_s).toString(),
                 u"b"_s);
        QCOMPARE(program.value(u"SELECT Mistake FROM MarlioQor WHERE ProductName = 'b'"_s).toString(),
                 u"Fixár kisebb mint a minimálár! etc..."_s);
        QCOMPARE(main.statusBar()->currentMessage(), u"1 aukció áthelyezve, 1 hibás"_s);
        // The progress window exists but is hidden after the move, and its label reads
        // "Folyamatban...".
        auto* progress = program.windows().mainWindow->findChild<ProgressWindow*>();
        QVERIFY(!progress->isVisible());
        QCOMPARE(progress->statusLabel->text(), u"Folyamatban..."_s);

        program.find<QTabWidget>(u"TabControl2"_s)->setCurrentIndex(1);
        QTableView* waiting = program.grid(u"DBGrid3"_s);
        QCOMPARE(DesktopProgramFixture::column(waiting, u"Mistake"_s),
                 QStringList{u"Fixár kisebb mint a minimálár! etc..."_s});
        // Moving b back to editing empties the waiting list and clears its stored fault.
        // ToEditButton is then disabled because nothing is left to move.
        program.find<QPushButton>(u"ToEditButton"_s)->click();
        QCOMPARE(DesktopProgramFixture::model(waiting).rowCount(), 0);
        QCOMPARE(program.value(u"SELECT Mistake FROM MarlioQor WHERE ProductName = 'b'"_s).toString(), u""_s);
        QVERIFY(!program.find<QPushButton>(u"ToEditButton"_s)->isEnabled());

        // A command on an empty list says there is nothing selected.
        control<QAction>(main, "menuToEdit")->trigger();
        // Triggering menuToEdit on the empty list leaves no message.
        QCOMPARE(WindowInteraction::recordedMessages().size(), 0);
        WindowInteraction::presetAnswers({u"Ok"_s});
        // Entry 4 of DBGrid3Menu is "Szerkesztésre" in the entry list checked earlier. On the
        // empty list it shows the "Figyelem!" warning, which the preset "Ok" answers.
        program.find<QMenu>(u"DBGrid3Menu"_s)->actions().at(4)->trigger();
        QCOMPARE(WindowInteraction::recordedMessages().size(), 1);
        QCOMPARE(WindowInteraction::recordedMessages().first().text, u"Nincs kijelölt aukció!"_s);
        QCOMPARE(WindowInteraction::recordedMessages().first().caption, u"Figyelem!"_s);
    }

    void duplicatesAndDeletesTheSelectedListings()
    {
        DesktopProgramFixture program({.defaultDatabases = true});
        // An 8×8 test JPEG, hex-encoded so it can be written into the INSERT as a blob literal
        // x'...'.
        const QByteArray jpeg = MakeTestJpeg(8, 8).toHex();
        // The CatSpecProp row (1, 7, 'piros') belongs to listing 1, the original, so copying the
        // listing can be seen to copy its properties too.
        DesktopProgramFixture::prepare(
            program.listingsFile,
            {listing(u"eredeti"_s, u"n"_s, u", ProductBidstartDate, MainPic"_s,
                     u", '2031. 01. 01. 10:00:00', x'"_s + QString::fromLatin1(jpeg) + u"'"_s),
             listing(u"másik"_s, u"n"_s), u"INSERT INTO CatSpecProp VALUES (1, 7, 'piros')"_s});
        QCOMPARE(program.start(), bq::StartupOutcome::Running);
        MainWindow& main = program.main();
        QTableView* editing = program.grid(u"DBGrid7"_s);
        editing->selectRow(0);
        QCOMPARE(control<QAction>(main, "menuCopy")->shortcut(), QKeySequence(u"Ctrl+D"_s));
        control<QAction>(main, "menuCopy")->trigger();
        // The copy is placed right after the original, and the current row stays on the original
        // at row 0.
        QCOMPARE(DesktopProgramFixture::column(editing, u"ProductName"_s),
                 (QStringList{u"eredeti"_s, u"eredeti"_s, u"másik"_s}));
        QCOMPARE(editing->currentIndex().row(), 0);
        // Exactly one "eredeti" row has a cleared start date and the same MainPic as ID 1: the
        // copy drops the start date but keeps the picture.
        QCOMPARE(
            program
                .value(u"SELECT count(*) FROM MarlioQor WHERE ProductName = 'eredeti' AND ProductBidstartDate IS NULL "
                       u"AND MainPic = (SELECT MainPic FROM MarlioQor WHERE ID = 1)"_s)
                .toInt(),
            1);
        // The copy gets ID 3 and its own copy of the property row.
        QCOMPARE(program.value(u"SELECT count(*) FROM CatSpecProp WHERE product_id = 3"_s).toInt(), 1);

        editing->clearSelection();
        editing->selectRow(0);
        editing->selectionModel()->select(editing->model()->index(1, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // Rows 0 and 1 are both "eredeti". The first delete is answered "Nem" and keeps all three
        // rows. The second, through DeleteBCust, is answered "Igen".
        WindowInteraction::presetAnswers({u"Nem"_s});
        control<QAction>(main, "menuErase")->trigger();
        QCOMPARE(DesktopProgramFixture::model(editing).rowCount(), 3);
        WindowInteraction::presetAnswers({u"Igen"_s});
        program.find<QPushButton>(u"DeleteBCust"_s)->click();
        QCOMPARE(WindowInteraction::recordedMessages().last().text, u"Biztosan szeretné törölni a kijelölteket?"_s);
        QCOMPARE(WindowInteraction::recordedMessages().last().buttons, (QStringList{u"Igen"_s, u"Nem"_s}));
        QCOMPARE(DesktopProgramFixture::column(editing, u"ProductName"_s), QStringList{u"másik"_s});
        // Deleting the listings leaves both CatSpecProp rows in place.
        QCOMPARE(program.value(u"SELECT count(*) FROM CatSpecProp"_s).toInt(), 2);

        // Ctrl+A selects the whole list.
        control<QAction>(main, "menuSelectAll")->trigger();
        // Only "másik" is left, so select-all yields a single selected row.
        QCOMPARE(editing->selectionModel()->selectedRows().size(), 1);
    }

    void checksTheMainPictureWhenTheRowChanges()
    {
        DesktopProgramFixture program({.defaultDatabases = true});
        const QString good = QString::fromLatin1(MakeTestJpeg(8, 8).toHex());
        DesktopProgramFixture::prepare(program.listingsFile,
                                       {listing(u"a jó"_s, u"n"_s, u", MainPic"_s, u", x'"_s + good + u"'"_s),
                                        listing(u"b rossz"_s, u"n"_s, u", MainPic"_s, u", x'00112233'"_s),
                                        listing(u"c üres"_s, u"n"_s)});
        QCOMPARE(program.start(), bq::StartupOutcome::Running);
        QTableView* editing = program.grid(u"DBGrid7"_s);
        WindowInteraction::presetAnswers({u"Ok"_s});
        // Visiting rows 1, 2 and 0 raises exactly one JPEG error: for the 00112233 bytes of row 1.
        // The empty picture of row 2 and the valid JPEG of row 0 pass, so one preset "Ok" is
        // enough.
        for (int row : {1, 2, 0})
            editing->setCurrentIndex(editing->model()->index(row, 0));
        QCOMPARE(WindowInteraction::recordedMessages().size(), 1);
        QCOMPARE(WindowInteraction::recordedMessages().first().text,
                 u"Nem megfelelő BLOB mező érték! Ez nem egy JPEG fájl!"_s);
    }

    void searchesWithTheFrameAndEndsTheSearch()
    {
        DesktopProgramFixture program({.defaultDatabases = true});
        // Three rows are on the editing list with prices 999, 1000 and 1001. "négy" (price 500) is
        // on the waiting list, for checking that the search follows the tabs.
        DesktopProgramFixture::prepare(
            program.listingsFile,
            {u"INSERT INTO MarlioQor (ProductName, ProductDesc, ProductUpsetPrice, Uploaded) VALUES "
             u"('egy', 'abc', 999, 'n'), ('kettő', 'ABC', 1000, 'n'), ('három', 'abc def', 1001, 'n'), "
             u"('négy', 'x', 500, 'c')"_s});
        QCOMPARE(program.start(), bq::StartupOutcome::Running);
        auto* frame = program.find<QWidget>(u"SearchFrame"_s);
        auto* mire = frame->findChild<QComboBox*>(u"mire"_s);
        auto* hogyan = frame->findChild<QComboBox*>(u"hogyan"_s);
        auto* text = frame->findChild<QLineEdit*>(u"Edit1"_s);
        auto* search = frame->findChild<QPushButton*>(u"Button1"_s);
        auto* fullList = frame->findChild<QPushButton*>(u"Button2"_s);
        // The caption is checked exactly as the combo box spells it.
        QCOMPARE(mire->itemText(2), u"Minmiál ár"_s);

        // The description's "Nincsen benne" finds every description that is not exactly the text.
        mire->setCurrentIndex(1);
        hogyan->setCurrentIndex(2);
        text->setText(u"abc"_s);
        search->click();
        // A search swaps Panel1 for Panel3, shows Button2 and Button3, and lists the results in
        // DBGrid2.
        QVERIFY(program.find<QWidget>(u"Panel3"_s)->isVisible());
        QVERIFY(!program.find<QWidget>(u"Panel1"_s)->isVisible());
        QVERIFY(fullList->isVisible());
        QVERIFY(program.find<QPushButton>(u"Button3"_s)->isVisible());
        QTableView* found = program.grid(u"DBGrid2"_s);
        QCOMPARE(DesktopProgramFixture::column(found, u"ProductName"_s), QStringList{u"három"_s});

        // A price compared "kisebb" includes the price itself; the comparisons follow the field.
        mire->setCurrentIndex(4);
        QCOMPARE(hogyan->itemText(0), u"kisebb"_s);
        QCOMPARE(hogyan->currentIndex(), 2);
        hogyan->setCurrentIndex(0);
        text->setText(u"1000"_s);
        // Return starts the search like Button1. "kisebb" 1000 keeps prices 999 and 1000, so "egy"
        // and "kettő" match.
        QTest::keyClick(text, Qt::Key_Return);
        QCOMPARE(DesktopProgramFixture::column(found, u"ProductName"_s), (QStringList{u"egy"_s, u"kettő"_s}));
        QCOMPARE(program.main().statusBar()->currentMessage(), u"2 találat"_s);
        // No price is at most 1, so the status bar shows the no-hit text.
        text->setText(u"1"_s);
        search->click();
        QCOMPARE(program.main().statusBar()->currentMessage(), u"Nincs találat"_s);
        text->setText(u"1000"_s);
        search->click();

        // The search follows the tab into the other lists.
        program.find<QTabWidget>(u"TabControl1"_s)->setCurrentIndex(1);
        QCOMPARE(DesktopProgramFixture::column(program.grid(u"DBGrid5"_s), u"ProductName"_s), QStringList{u"négy"_s});
        program.find<QTabWidget>(u"TabControl1"_s)->setCurrentIndex(0);

        // A price that is not a number is told plainly and changes nothing.
        text->setText(u"sok"_s);
        WindowInteraction::presetAnswers({u"Ok"_s});
        search->click();
        QCOMPARE(WindowInteraction::recordedMessages().size(), 1);
        QVERIFY(WindowInteraction::recordedMessages().first().text.contains(u"sok"_s));
        QCOMPARE(DesktopProgramFixture::column(found, u"ProductName"_s), (QStringList{u"egy"_s, u"kettő"_s}));

        // An empty text ends the search; the plain lists come back on the same tab.
        text->clear();
        search->click();
        QVERIFY(program.find<QWidget>(u"Panel1"_s)->isVisible());
        QVERIFY(!program.find<QWidget>(u"Panel3"_s)->isVisible());
        QVERIFY(!fullList->isVisible());
        QVERIFY(!program.find<QPushButton>(u"Button3"_s)->isVisible());
        QCOMPARE(DesktopProgramFixture::model(program.grid(u"DBGrid7"_s)).rowCount(), 3);

        // Esc clears the text.
        text->setText(u"valami"_s);
        QTest::keyClick(text, Qt::Key_Escape);
        QVERIFY(text->text().isEmpty());
    }

    // A list that takes long is made under the progress window, which keeps input from the other
    // windows; "Mégse" leaves the list empty without a message, and the next search makes it.
    void aLongSearchShowsTheProgressWindowWhoseCancelStopsIt()
    {
        // 400 matching rows give a list large enough to show progress.
        DesktopProgramFixture program({.defaultDatabases = true});
        QStringList rows;
        for (int i = 0; i < 400; ++i)
            rows.append(u"('cím %1', 'Régi kerékpár', 'n')"_s.arg(i));
        DesktopProgramFixture::prepare(
            program.listingsFile,
            {u"INSERT INTO MarlioQor (ProductName, ProductDesc, Uploaded) VALUES "_s + rows.join(u", "_s)});
        QCOMPARE(program.start(), bq::StartupOutcome::Running);
        ProgressWindow* progress = program.windows().progressWindow;
        bool cancel = false;
        QStringList shown;
        // Runs each time the progress window is shown, but acts only when it is modal with its
        // cancel button visible. It records the label and, when cancel is set, clicks "Mégse" on
        // the spot.
        ShowWatcher watcher([&] {
            if (!progress->isModal() || progress->cancelButton->isHidden())
                return;
            // The busy cursor of the search does not cover "Mégse".
            QVERIFY(QApplication::overrideCursor());
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
            shown.append(progress->statusLabel->text());
            if (cancel)
                progress->cancelButton->click();
        });
        progress->installEventFilter(&watcher);
        // A zero delay makes the progress window appear for every list.
        bq::SetListProgressAfter(std::chrono::milliseconds(0));
        auto* frame = program.find<QWidget>(u"SearchFrame"_s);
        frame->findChild<QComboBox*>(u"mire"_s)->setCurrentIndex(1);
        frame->findChild<QLineEdit*>(u"Edit1"_s)->setText(u"KERÉKPÁR"_s);
        auto* search = frame->findChild<QPushButton*>(u"Button1"_s);
        QTableView* found = program.grid(u"DBGrid2"_s);

        search->click();
        // The first search shows the progress window once with the in-progress text. It closes it,
        // removes the override cursor and lists all 400 rows.
        QCOMPARE(shown, QStringList{bq::ListInProgressText()});
        QVERIFY(!progress->isVisible());
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(DesktopProgramFixture::model(found).rowCount(), 400);

        // Cancelling from inside the watcher leaves the result list empty and puts the cancelled
        // text in the status bar. No message box is shown.
        cancel = true;
        search->click();
        QCOMPARE(shown.size(), 2);
        QVERIFY(!progress->isVisible());
        QCOMPARE(DesktopProgramFixture::model(found).rowCount(), 0);
        QCOMPARE(program.main().statusBar()->currentMessage(), bq::ListCancelledText());
        QVERIFY(WindowInteraction::recordedMessages().isEmpty());

        // With cancel off again, the next search rebuilds the full list.
        cancel = false;
        search->click();
        QCOMPARE(DesktopProgramFixture::model(found).rowCount(), 400);
        QCOMPARE(program.main().statusBar()->currentMessage(), u"400 találat"_s);
        // The delay is set back to -1 and the filter is removed after the last check.
        bq::SetListProgressAfter(std::chrono::milliseconds(-1));
        progress->removeEventFilter(&watcher);
    }

    void sortsByTitleClicksAndByFaultsOnce()
    {
        DesktopProgramFixture program({.defaultDatabases = true});
        // Editing rows b, a and c have quantities 1, 3 and 2. Waiting rows y, x and z have faults
        // 'A hiba', 'Z hiba' and an empty one.
        DesktopProgramFixture::prepare(program.listingsFile,
                                       {u"INSERT INTO MarlioQor (ProductName, ProductQt, Mistake, Uploaded) VALUES "
                                        u"('b', 1, 'B hiba', 'n'), ('a', 3, 'A hiba', 'n'), ('c', 2, 'C hiba', 'n'), "
                                        u"('y', 1, 'A hiba', 'c'), ('x', 2, 'Z hiba', 'c'), ('z', 3, '', 'c')"_s});
        QCOMPARE(program.start(), bq::StartupOutcome::Running);
        QTableView* editing = program.grid(u"DBGrid7"_s);
        const auto names = [&] { return DesktopProgramFixture::column(editing, u"ProductName"_s).join(QString()); };
        const auto bold = [](QTableView* view, int section) {
            return view->model()->headerData(section, Qt::Horizontal, Qt::FontRole).value<QFont>().bold();
        };
        QCOMPARE(names(), u"abc"_s);

        // The first title click on ProductName sorts ascending, which keeps "abc". It makes the
        // header section bold both here and in DBGrid6.
        DesktopProgramFixture::clickTitle(editing, u"ProductName"_s);
        QCOMPARE(names(), u"abc"_s);
        QVERIFY(bold(editing, 0));
        QVERIFY(bold(program.grid(u"DBGrid6"_s), 0));
        DesktopProgramFixture::clickTitle(editing, u"ProductName"_s);
        QCOMPARE(names(), u"cba"_s);
        DesktopProgramFixture::clickTitle(editing, u"ProductName"_s);
        QCOMPARE(names(), u"abc"_s);
        // Sorting by quantity 1, 2, 3 gives b, c, a, and the bold mark moves from section 0 to
        // section 1.
        DesktopProgramFixture::clickTitle(editing, u"ProductQt"_s);
        QCOMPARE(names(), u"bca"_s);
        QVERIFY(!bold(editing, 0));
        QVERIFY(bold(editing, 1));

        // The fault title orders the waiting list by fault text descending, once.
        program.find<QTabWidget>(u"TabControl2"_s)->setCurrentIndex(1);
        QTableView* waiting = program.grid(u"DBGrid3"_s);
        QCOMPARE(DesktopProgramFixture::column(waiting, u"ProductName"_s).join(QString()), u"yxz"_s);
        // 'Z hiba', 'A hiba' and '' in descending order give x, y, z.
        DesktopProgramFixture::clickTitle(waiting, u"Mistake"_s);
        QCOMPARE(DesktopProgramFixture::column(waiting, u"ProductName"_s).join(QString()), u"xyz"_s);
        // After a refresh the waiting list goes back to y, x, z, so the fault order applies only
        // once.
        program.main().displays().markForRefresh(0, 1);
        QVERIFY(program.main().displays().refreshList());
        QCOMPARE(DesktopProgramFixture::column(waiting, u"ProductName"_s).join(QString()), u"yxz"_s);
    }

    void choosesColumnsAndStoresTheChoiceLast()
    {
        DesktopProgramFixture program({.defaultDatabases = true});
        DesktopProgramFixture::prepare(program.listingsFile, {listing(u"a"_s, u"n"_s)});
        // GRDW is written before start, so the grids open with section 0 at 150 and section 2 at
        // 77. DBGrid6 gets the same width for section 0.
        QVERIFY(program.state().settings.WriteSetting(u"GRDW"_s, u"150;0;77"_s).ok());
        QCOMPARE(program.start(), bq::StartupOutcome::Running);
        MainWindow& main = program.main();
        QTableView* editing = program.grid(u"DBGrid7"_s);
        QCOMPARE(editing->horizontalHeader()->sectionSize(0), 150);
        QCOMPARE(editing->horizontalHeader()->sectionSize(2), 77);
        QCOMPARE(program.grid(u"DBGrid6"_s)->horizontalHeader()->sectionSize(0), 150);

        // Inside the column dialog: hide "Darabszám", then move ID up 20 times so it reaches the
        // top, then accept.
        OnNextModal([](QWidget* modal) {
            auto* dialog = qobject_cast<ColumnChooserDialog*>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), u"Oszlopok megjelenítése"_s);
            QCOMPARE(dialog->hiddenList->count(), 0);
            QVERIFY(!dialog->showButton->isEnabled());
            QList<QListWidgetItem*> quantity = dialog->visibleList->findItems(u"Darabszám"_s, Qt::MatchExactly);
            QCOMPARE(quantity.size(), 1);
            dialog->visibleList->clearSelection();
            quantity.first()->setSelected(true);
            dialog->hideButton->click();
            QCOMPARE(dialog->hiddenItems(), QStringList{u"Darabszám"_s});
            QVERIFY(dialog->showButton->isEnabled());
            QList<QListWidgetItem*> id = dialog->visibleList->findItems(u"ID"_s, Qt::MatchExactly);
            dialog->visibleList->clearSelection();
            id.first()->setSelected(true);
            for (int i = 0; i < 20; ++i)
                dialog->moveUpButton->click();
            QCOMPARE(dialog->visibleItems().first(), u"ID"_s);
            dialog->okButton->click();
        });
        control<QAction>(main, "menuShowColumn")->trigger();

        const bq::PagedSqlModel& model = DesktopProgramFixture::model(editing);
        // "Darabszám" is ProductQt's caption. Hiding it applies to both the editing list and the
        // search results in DBGrid2.
        QVERIFY(editing->isColumnHidden(model.columnOf(u"ProductQt"_s)));
        QCOMPARE(editing->horizontalHeader()->visualIndex(model.columnOf(u"ID"_s)), 0);
        QTableView* found = program.grid(u"DBGrid2"_s);
        QVERIFY(found->isColumnHidden(DesktopProgramFixture::model(found).columnOf(u"ProductQt"_s)));

        QFile settings(program.folders().settingsFile());
        QVERIFY(settings.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = settings.readAll().trimmed().split('\n');
        // The choice is stored as the settings file's last line. FEAT lists caption:field:flag
        // entries, and ProductQt carries flag 0 now that it is hidden.
        QVERIFY(lines.last().startsWith("FEAT=ID:ID:1:14:1;"));
        QVERIFY(lines.last().contains(":ProductQt:0:"));

        // "Mégse" keeps the choice.
        OnNextModal([](QWidget* modal) { qobject_cast<ColumnChooserDialog*>(modal)->cancelButton->click(); });
        control<QAction>(main, "menuShowColumn")->trigger();
        QVERIFY(editing->isColumnHidden(model.columnOf(u"ProductQt"_s)));

        // The widths of the editing list are stored on exit.
        editing->horizontalHeader()->resizeSection(model.columnOf(u"ID"_s), 61);
        control<QAction>(main, "Kilps3")->trigger();
        QVERIFY(program.state().settings.ReadSetting(u"GRDW"_s).startsWith(u"61;"_s));
    }

    void appliesAStoredChoiceAtStartSkippingUnknownFields()
    {
        DesktopProgramFixture program({.defaultDatabases = true});
        // ProductType ("Árutípus") is listed in the stored choice but is skipped because it is an
        // unknown field. Country's flag 0 makes it hidden.
        QVERIFY(
            program.state()
                .settings
                .WriteSetting(u"FEAT"_s,
                              u"ID:ID:1:14:1;Árutípus:ProductType:1:20:2;Alcím:Subtitle:1:13:3;Ország:Country:0:3:4"_s)
                .ok());
        QCOMPARE(program.start(), bq::StartupOutcome::Running);
        QTableView* editing = program.grid(u"DBGrid7"_s);
        const bq::PagedSqlModel& model = DesktopProgramFixture::model(editing);
        const QHeaderView* header = editing->horizontalHeader();
        // The stored fields come first in the stored order: ID, Subtitle, Country. The other
        // columns follow, starting with ProductName and ProductQt.
        QCOMPARE(header->logicalIndex(0), model.columnOf(u"ID"_s));
        QCOMPARE(header->logicalIndex(1), model.columnOf(u"Subtitle"_s));
        QCOMPARE(header->logicalIndex(2), model.columnOf(u"Country"_s));
        QCOMPARE(header->logicalIndex(3), model.columnOf(u"ProductName"_s));
        QCOMPARE(header->logicalIndex(4), model.columnOf(u"ProductQt"_s));
        QVERIFY(editing->isColumnHidden(model.columnOf(u"Country"_s)));
        QVERIFY(!editing->isColumnHidden(model.columnOf(u"ProductName"_s)));
    }

    void columnsStartWideEnoughForTheirCaptionsAndShowNamesForCodes()
    {
        DesktopProgramFixture program({.defaultDatabases = true});
        DesktopProgramFixture::prepare(
            program.listingsFile, {listing(u"Váza"_s, u"n"_s, u", ProductFixPrice, Duration"_s, u", 125000, 10"_s)});
        QCOMPARE(program.start(), bq::StartupOutcome::Running);
        QFont bold = program.main().font();
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        // Every column in each of the four grids must be wider than its caption measured in a bold
        // font.
        for (const char* name : {"DBGrid7", "DBGrid3", "DBGrid4", "DBGrid8"}) {
            QTableView* grid = program.grid(QString::fromLatin1(name));
            for (int column = 0; column < grid->model()->columnCount(); ++column) {
                const QString caption = bq::ColumnCaption(DesktopProgramFixture::model(grid).fieldAt(column));
                QVERIFY2(grid->horizontalHeader()->sectionSize(column) > metrics.horizontalAdvance(caption),
                         qPrintable(QString::fromLatin1(name) + u' ' + caption));
            }
        }
        // ProductName's column must be at least as wide as every other editing column.
        QTableView* editing = program.grid(u"DBGrid7"_s);
        const int title = DesktopProgramFixture::model(editing).columnOf(u"ProductName"_s);
        for (int column = 0; column < editing->model()->columnCount(); ++column)
            QVERIFY(editing->horizontalHeader()->sectionSize(title)
                    >= editing->horizontalHeader()->sectionSize(column));
        const auto shown = [&](const QString& field) {
            return editing->model()->index(0, DesktopProgramFixture::model(editing).columnOf(field)).data().toString();
        };
        // The grid shows the price with no-break-space thousands and " Ft", and the duration with
        // " nap". The model value stays the plain number 10.
        QCOMPARE(shown(u"ProductFixPrice"_s), u"125\u00A0000\u00A0Ft"_s);
        QCOMPARE(shown(u"Duration"_s), u"10 nap"_s);
        QCOMPARE(DesktopProgramFixture::model(editing).value(0, u"Duration"_s).toInt(), 10);
    }

    void buttonsShowTheirWholeCaptionsAndNothingOverlapsAtEveryWidth_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("searching");
        // Three cases: the plain lists at 1024×700, and the search lists at 1024×700 and at
        // 1600×1000.
        QTest::newRow("1024x700") << QSize(1024, 700) << false;
        QTest::newRow("1024x700 searching") << QSize(1024, 700) << true;
        QTest::newRow("1600x1000 searching") << QSize(1600, 1000) << true;
    }

    void buttonsShowTheirWholeCaptionsAndNothingOverlapsAtEveryWidth()
    {
        QFETCH(QSize, size);
        QFETCH(bool, searching);
        DesktopProgramFixture program({.defaultDatabases = true});
        DesktopProgramFixture::prepare(program.listingsFile, {listing(u"telefon"_s, u"c"_s)});
        QCOMPARE(program.start(), bq::StartupOutcome::Running);
        program.main().resize(size);
        if (searching) {
            control<QLineEdit>(program.main(), "Edit1")->setText(u"tel"_s);
            control<QPushButton>(program.main(), "Button1")->click();
        }
        auto* frame = program.find<QWidget>(u"SearchFrame"_s);
        for (int tab = 0; tab < 3; ++tab) {
            // While searching, the tabs of TabControl1 are checked, otherwise those of
            // TabControl2.
            control<QTabWidget>(program.main(), searching ? "TabControl1" : "TabControl2")->setCurrentIndex(tab);
            QList<QWidget*> shown;
            for (QPushButton* button :
                 program.main().centralWidget()->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
                if (!button->isVisible())
                    continue;
                // Each visible button directly under the central widget must be at least 8 pixels
                // wider than its caption.
                QVERIFY2(button->width() >= button->fontMetrics().horizontalAdvance(button->text()) + 8,
                         qPrintable(button->text()));
                shown.append(button);
            }
            shown.append(control<QToolButton>(program.main(), "ExitButton"));
            // The search frame must end inside the central widget, and no shown button, nor
            // ExitButton, may overlap it.
            const QRect frameArea = frame->geometry();
            QVERIFY(frameArea.right() < program.main().centralWidget()->width());
            for (QWidget* each : shown)
                QVERIFY2(!frameArea.intersects(each->geometry()), qPrintable(each->objectName()));
        }
    }

    void newListingOpensTheEditorAndACancelledOneLeavesNoRow()
    {
        DesktopProgramFixture program({.defaultDatabases = true});
        QCOMPARE(program.start(), bq::StartupOutcome::Running);
        MainWindow& main = program.main();
        // The editor opens for a new listing with a positive ID, and rejecting it must leave
        // MarlioQor empty.
        OnNextModal([](QWidget* modal) {
            auto* editor = qobject_cast<ListingEditor*>(modal);
            QVERIFY(editor);
            QVERIFY(editor->isNewListing());
            QVERIFY(editor->listingId() > 0);
            editor->reject();
        });
        control<QAction>(main, "menuNewAuktion")->trigger();
        QCOMPARE(program.value(u"SELECT count(*) FROM MarlioQor"_s).toInt(), 0);
    }
};

// QTEST_MAIN provides main. The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(ListingWorkspaceTest)
#include "ListingWorkspaceTest.moc"
