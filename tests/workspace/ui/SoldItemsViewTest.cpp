/*
 * Tests the sold-items view of the main window against a sold-items database filled before start.
 * The tests cover switching panels and toolbar items, captions, row colors and editable columns,
 * sorting by header clicks, searching, deleting, a cancellable long search under the progress
 * window, and the column chooser with its stored setting. Each test builds a DesktopProgramFixture
 * with default databases, fills its soldFile with SQL through prepare, starts the program and
 * clicks SoldButton to switch into the view. Confirmations are answered in advance through
 * WindowInteraction::presetAnswers, and init clears the recorded messages so that each test counts
 * only its own.
 */
#include "support/DesktopProgramFixture.h"

#include "core/ui/ProgressWindow.h"
#include "support/ShowWatcher.h"
#include "support/WindowControls.h"
#include "workspace/PagedSqlModel.h"
#include "workspace/ui/ColumnChooserDialog.h"

#include <QAction>
#include <QApplication>
#include <QBrush>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using namespace Qt::StringLiterals;

// The sold-items view of the main window on a real sold-items database.
class SoldItemsViewTest : public QObject {
    Q_OBJECT

private:
    // Four rows: three visible ones with different statuses, and code 14 marked deleted = 1, which
    // the grid leaves out.
    static void prepareSold(DesktopProgramFixture& program)
    {
        DesktopProgramFixture::prepare(
            program.soldFile,
            {u"INSERT INTO QorSold (Procod, ProductName, CustUserName, Climail, Status, deleted) VALUES "
             u"(11, 'alma', 'vevo1', 'a@x.hu', 'Postázva', 0), (12, 'körte', 'vevo2', 'b@x.hu', 'Befejezve', 0), "
             u"(13, 'szilva', 'vevo3', 'c@x.hu', 'Utalásra vár', 0), (14, 'rejtett', 'vevo4', '', 'Postázva', 1)"_s});
    }

    // Reads the Procod column in display order, so comparisons check both the filter and the sort.
    static QStringList codes(QTableView* grid) { return DesktopProgramFixture::column(grid, u"Procod"_s); }

private Q_SLOTS:
    void init() { WindowInteraction::recordedMessages().clear(); }

    void switchesToTheSoldItemsAndBack()
    {
        DesktopProgramFixture program({.defaultDatabases = true});
        prepareSold(program);
        QCOMPARE(program.start(), bq::StartupOutcome::Running);
        MainWindow& main = program.main();
        // mire holds the search-field choices, and its items change with the view, as the checks
        // before and after switching show.
        auto* mire = program.find<QComboBox>(u"mire"_s);

        control<QToolButton>(main, "SoldButton")->click();
        QVERIFY(program.find<QWidget>(u"Panel9"_s)->isVisible());
        QVERIFY(!program.find<QWidget>(u"Panel1"_s)->isVisible());
        QCOMPARE(program.find<QWidget>(u"Panel9"_s)->findChild<QLabel*>(u"Label1"_s)->text(), u"Eladott termékeim"_s);
        // In sold mode the listing-only menus and buttons hide, SoldButton2 replaces SoldButton as
        // the way back, and DeleteButton and Finisheddel appear.
        QVERIFY(!control<QMenu>(main, "AuktionButton")->menuAction()->isVisible());
        QVERIFY(!control<QAction>(main, "menuCopy")->isVisible());
        QVERIFY(!control<QAction>(main, "DataImportCSV")->isVisible());
        QVERIFY(control<QAction>(main, "Finisheddel")->isVisible());
        QVERIFY(!control<QToolButton>(main, "ImportButton")->isVisible());
        QVERIFY(!control<QToolButton>(main, "SoldButton")->isVisible());
        QVERIFY(control<QToolButton>(main, "SoldButton2")->isVisible());
        QVERIFY(control<QToolButton>(main, "DeleteButton")->isVisible());
        QVERIFY(!control<QAction>(main, "MakeDefaultDb")->isEnabled());
        QCOMPARE(mire->itemText(1), u"Vevő felhasználóneve"_s);
        QCOMPARE(mire->currentIndex(), 0);

        QTableView* grid = program.grid(u"DBGrid8"_s);
        // Code 14 is absent because it is marked deleted.
        QCOMPARE(codes(grid), (QStringList{u"11"_s, u"12"_s, u"13"_s}));
        const QStringList captions{
            u"Kód"_s,      u"Terméknév"_s,        u"Vevő felhasználónév"_s, u"Darabszám"_s, u"Vevő e-mail cím"_s,
            u"Vevő cím"_s, u"Vevő telefonszám"_s, u"Szállítási költség"_s,  u"Vételár"_s,   u"Lebonyolítás módja"_s,
            u"Státusz"_s,  u"Megjegyzés"_s,       u"Aukció vége"_s};
        for (int column = 0; column < captions.size(); ++column)
            QCOMPARE(grid->model()->headerData(column, Qt::Horizontal).toString(), captions.at(column));
        // Finished items are silver; only the seller's columns can be edited.
        QVERIFY(grid->model()->index(1, 0).data(Qt::BackgroundRole).value<QBrush>().color()
                == QColor(0xC0, 0xC0, 0xC0));
        // The Postázva row has no background value at all, rather than a default color.
        QVERIFY(!grid->model()->index(0, 0).data(Qt::BackgroundRole).isValid());
        const bq::PagedSqlModel& model = DesktopProgramFixture::model(grid);
        // ProductName is read-only, while Status and Comment accept setData.
        QVERIFY(!(model.flags(model.index(0, model.columnOf(u"ProductName"_s))) & Qt::ItemIsEditable));
        QVERIFY(grid->model()->setData(grid->model()->index(0, model.columnOf(u"Status"_s)), u"Befejezve"_s));
        QVERIFY(grid->model()->setData(grid->model()->index(0, model.columnOf(u"Comment"_s)), u"kész"_s));

        // Switching back restores the listing panel, menus and buttons, and mire returns to the
        // listing's choices.
        control<QToolButton>(main, "SoldButton2")->click();
        QVERIFY(!program.find<QWidget>(u"Panel9"_s)->isVisible());
        QVERIFY(program.find<QWidget>(u"Panel1"_s)->isVisible());
        QVERIFY(control<QMenu>(main, "AuktionButton")->menuAction()->isVisible());
        QVERIFY(!control<QAction>(main, "Finisheddel")->isVisible());
        QVERIFY(control<QToolButton>(main, "SoldButton")->isVisible());
        QVERIFY(!control<QToolButton>(main, "DeleteButton")->isVisible());
        QCOMPARE(mire->itemText(2), u"Minimál ár"_s);
    }

    void sortsSearchesAndDeletes()
    {
        DesktopProgramFixture program({.defaultDatabases = true});
        prepareSold(program);
        QCOMPARE(program.start(), bq::StartupOutcome::Running);
        MainWindow& main = program.main();
        control<QToolButton>(main, "SoldButton")->click();
        QTableView* grid = program.grid(u"DBGrid8"_s);

        DesktopProgramFixture::clickTitle(grid, u"ProductName"_s);
        // The first click sorts ascending by name (alma, körte, szilva → 11, 12, 13), and the
        // second click on the same title reverses it.
        QCOMPARE(codes(grid), (QStringList{u"11"_s, u"12"_s, u"13"_s}));
        DesktopProgramFixture::clickTitle(grid, u"ProductName"_s);
        QCOMPARE(codes(grid), (QStringList{u"13"_s, u"12"_s, u"11"_s}));
        // After a descending order the next column starts ascending, and after ascending, descending.
        DesktopProgramFixture::clickTitle(grid, u"Procod"_s);
        // Procod after a descending order starts ascending: 11, 12, 13.
        QCOMPARE(codes(grid), (QStringList{u"11"_s, u"12"_s, u"13"_s}));
        DesktopProgramFixture::clickTitle(grid, u"CustUserName"_s);
        // CustUserName after an ascending order starts descending: vevo3, vevo2, vevo1 → 13, 12,
        // 11.
        QCOMPARE(codes(grid), (QStringList{u"13"_s, u"12"_s, u"11"_s}));

        auto* text = program.find<QLineEdit>(u"Edit1"_s);
        program.find<QComboBox>(u"mire"_s)->setCurrentIndex(3);
        QCOMPARE(program.find<QComboBox>(u"hogyan"_s)->itemText(0), u"Tartalmazza"_s);
        text->setText(u"B@X"_s);
        program.find<QPushButton>(u"Button1"_s)->click();
        QCOMPARE(codes(grid), QStringList{u"12"_s});
        // Button2 appears once a search is applied; clicking it brings back all three rows and
        // empties the search text.
        QVERIFY(program.find<QPushButton>(u"Button2"_s)->isVisible());
        program.find<QPushButton>(u"Button2"_s)->click();
        QCOMPARE(codes(grid).size(), 3);
        QVERIFY(text->text().isEmpty());

        // The toolbar's delete removes the selected items after a confirmation.
        grid->setCurrentIndex(grid->model()->index(0, 0));
        // The grid is still in CustUserName-descending order, so row 0 is code 13, and "Igen"
        // confirms deleting it, which leaves 12 and 11.
        WindowInteraction::presetAnswers({u"Igen"_s});
        control<QToolButton>(main, "DeleteButton")->click();
        QCOMPARE(codes(grid), (QStringList{u"12"_s, u"11"_s}));

        // "Befejezettek törlése" removes every finished item, selected or not.
        WindowInteraction::presetAnswers({u"Igen"_s});
        // Code 12 is removed as the only Befejezve row even though the current row is elsewhere,
        // and its confirmation is the last recorded message.
        control<QAction>(main, "Finisheddel")->trigger();
        QCOMPARE(codes(grid), QStringList{u"11"_s});
        QCOMPARE(WindowInteraction::recordedMessages().last().text, u"Biztosan szeretné törölni a kijelölteket?"_s);
    }

    // A sold-items list that takes long is made under the progress window; "Mégse" leaves it empty
    // without a message, and the next search makes it.
    void aLongSearchOfTheSoldItemsCanBeCancelled()
    {
        DesktopProgramFixture program({.defaultDatabases = true});
        QStringList rows;
        // 400 rows, all named 'tétel …', so a contains-search for "TÉTEL" matches every one only
        // if case folding covers É.
        for (int i = 0; i < 400; ++i)
            rows.append(u"(%1, 'tétel %1', 'vevo', 'Postázva', 0)"_s.arg(i));
        DesktopProgramFixture::prepare(program.soldFile,
                                       {u"INSERT INTO QorSold (Procod, ProductName, CustUserName, Status, deleted) "
                                        u"VALUES "_s
                                        + rows.join(u", "_s)});
        QCOMPARE(program.start(), bq::StartupOutcome::Running);
        control<QToolButton>(program.main(), "SoldButton")->click();
        QTableView* grid = program.grid(u"DBGrid8"_s);
        // All 400 rows load before any search.
        QCOMPARE(DesktopProgramFixture::model(grid).rowCount(), 400);

        ProgressWindow* progress = program.windows().progressWindow;
        bool cancel = true;
        int shown = 0;
        // Counts each show that is modal with a visible cancel button, and clicks Mégse on it
        // while cancel is true.
        ShowWatcher watcher([&] {
            if (!progress->isModal() || progress->cancelButton->isHidden())
                return;
            ++shown;
            if (cancel)
                progress->cancelButton->click();
        });
        progress->installEventFilter(&watcher);
        // A zero delay puts every list build under the progress window; -1 at the end resets it
        // for later tests.
        bq::SetListProgressAfter(std::chrono::milliseconds(0));
        auto* text = program.find<QLineEdit>(u"Edit1"_s);
        text->setText(u"TÉTEL"_s);
        program.find<QPushButton>(u"Button1"_s)->click();
        // One show, then an empty grid and no message box after the cancel.
        QCOMPARE(shown, 1);
        QCOMPARE(DesktopProgramFixture::model(grid).rowCount(), 0);
        QVERIFY(WindowInteraction::recordedMessages().isEmpty());

        cancel = false;
        // The same search with cancel off completes: a second show and all 400 rows.
        program.find<QPushButton>(u"Button1"_s)->click();
        QCOMPARE(shown, 2);
        QCOMPARE(DesktopProgramFixture::model(grid).rowCount(), 400);
        bq::SetListProgressAfter(std::chrono::milliseconds(-1));
        progress->removeEventFilter(&watcher);
    }

    void choosesTheSoldColumnsIntoItsOwnSetting()
    {
        DesktopProgramFixture program({.defaultDatabases = true});
        prepareSold(program);
        // FT1 holds the sold grid's columns as ';'-separated entries whose first two parts are the
        // caption and the field; here Státusz comes before Kód.
        QVERIFY(program.state().settings.WriteSetting(u"FT1"_s, u"Státusz:Status:1:10:1;Kód:Procod:1:0:2"_s).ok());
        QCOMPARE(program.start(), bq::StartupOutcome::Running);
        MainWindow& main = program.main();
        control<QToolButton>(main, "SoldButton")->click();
        QTableView* grid = program.grid(u"DBGrid8"_s);
        const bq::PagedSqlModel& model = DesktopProgramFixture::model(grid);
        // The stored order puts Status at the first visual position.
        QCOMPARE(grid->horizontalHeader()->logicalIndex(0), model.columnOf(u"Status"_s));

        // The chooser is modal, so its checks run from a zero-delay timer that fires inside the
        // dialog's event loop; the scope guard clicks OK even when a failed check returns early.
        QTimer::singleShot(0, qApp, [] {
            auto* dialog = qobject_cast<ColumnChooserDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            const auto close = qScopeGuard([dialog] { dialog->okButton->click(); });
            QCOMPARE(dialog->visibleItems().first(), u"Státusz"_s);
            // Hiding all leaves no visible item and disables the hide button.
            dialog->hideAllButton->click();
            QCOMPARE(dialog->visibleItems().size(), 0);
            QVERIFY(!dialog->hideButton->isEnabled());
            dialog->hiddenList->clearSelection();
            // Only Kód is selected in the hidden list before Show, so it alone becomes visible.
            dialog->hiddenList->findItems(u"Kód"_s, Qt::MatchExactly).first()->setSelected(true);
            dialog->showButton->click();
            QCOMPARE(dialog->visibleItems(), QStringList{u"Kód"_s});
            QCOMPARE(dialog->hiddenList->currentRow(), 0);
            QVERIFY(dialog->hiddenList->item(0)->isSelected());
        });
        // The trigger returns once the guard has closed the dialog with OK, and only then are the
        // grid and the setting checked.
        control<QAction>(main, "menuShowColumn")->trigger();
        QVERIFY(!grid->isColumnHidden(model.columnOf(u"Procod"_s)));
        QVERIFY(grid->isColumnHidden(model.columnOf(u"Status"_s)));
        // FT1 now starts with the Kód entry, and FEAT stays empty, so the choice went only into
        // the sold grid's setting.
        QVERIFY(program.state().settings.ReadSetting(u"FT1"_s).startsWith(u"Kód:Procod:1:"_s));
        QVERIFY(program.state().settings.ReadSetting(u"FEAT"_s).isEmpty());
    }
};

QTEST_MAIN(SoldItemsViewTest)
#include "SoldItemsViewTest.moc"
