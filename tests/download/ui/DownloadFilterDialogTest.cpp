/*
 * Drives the download type window directly, without the main window. Its first check box is the
 * bold "all" box and boxes 2 to 5 are the kinds. Box 6 enables the two date pickers. The tests
 * click boxes, then read `mask()` and the date texts. Where a test needs `exec()`, its clicks run
 * from the `OnNextModal` callback, which must be queued before `exec()` opens the window.
 */
#include "download/ui/DownloadFilterDialog.h"
#include "core/MessageTable.h"
#include "download/DownloadDateFilter.h"
#include "support/OnNextModal.h"
#include "support/WindowControls.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QPushButton>
#include <QtTest>

using namespace Qt::StringLiterals;

// The download type window as the seller works it: the cascade of its boxes and the ways of
// closing it.
class DownloadFilterDialogTest : public QObject {
    Q_OBJECT

private:
    // Boxes are found by the object name "CheckBox" plus their number, so a renamed box makes this
    // return null.
    static QCheckBox* box(DownloadFilterDialog& dialog, int number)
    {
        return dialog.findChild<QCheckBox*>(u"CheckBox"_s + QString::number(number));
    }

private Q_SLOTS:
    // Fills the message table with the "hu" texts that the window's captions are compared against.
    void initTestCase() { bq::FillMessageTable(bq::Messages(), u"hu"_s, u"http://127.0.0.1:8765"_s); }

    void showsItsTextsWithEverythingClearedEachTime()
    {
        DownloadFilterDialog dialog;
        dialog.show();
        QCOMPARE(dialog.windowTitle(), u"Termékek letöltése"_s);
        QCOMPARE(box(dialog, 1)->text(), u"Összes termék letöltése"_s);
        QVERIFY(box(dialog, 1)->font().bold());
        QCOMPARE(box(dialog, 5)->text(), u"Lejárt termékek letöltése"_s);
        QCOMPARE(box(dialog, 6)->text(), u"Aukció kezdeti dátum szűrése"_s);
        QCOMPARE(control<QPushButton>(dialog, "Button1")->text(), u"Letöltés"_s);
        QCOMPARE(control<QPushButton>(dialog, "Button2")->text(), u"Mégse"_s);
        // Only lower bounds are checked, so the window may grow but not shrink below this size.
        QVERIFY(dialog.width() >= 210 && dialog.height() >= 269);

        box(dialog, 1)->click();
        box(dialog, 6)->click();
        QVERIFY(dialog.fromPicker->isEnabled());
        // Hiding and showing again must clear every box, the mask and the pickers, and reset the
        // from date to today.
        dialog.hide();
        dialog.show();
        for (int number = 1; number <= 6; ++number)
            QVERIFY(!box(dialog, number)->isChecked());
        QCOMPARE(dialog.mask(), 0);
        QVERIFY(!dialog.fromPicker->isEnabled() && !dialog.untilPicker->isEnabled());
        QCOMPARE(dialog.fromPicker->date(), QDate::currentDate());
    }

    // The mask is made of one bit for each kind box: box 2 gives 2, box 3 gives 4, box 4 gives 8
    // and box 5 gives 16; box 1 adds no bit of its own. So all kinds make 30, and all but box 3
    // make 30 − 4 = 26.
    void theBoldBoxAndTheKindsFollowEachOther_data()
    {
        QTest::addColumn<QList<int>>("clicks");   // box numbers clicked in order
        QTest::addColumn<QList<bool>>("checked"); // boxes 1 to 5 afterwards
        QTest::addColumn<int>("mask");

        QTest::newRow("all") << QList<int>{1} << QList<bool>{true, true, true, true, true} << 30;
        QTest::newRow("all, then one kind off")
            << QList<int>{1, 3} << QList<bool>{false, true, false, true, true} << 26;
        QTest::newRow("all, then all off") << QList<int>{1, 1} << QList<bool>{false, false, false, false, false} << 0;
        QTest::newRow("the four kinds one by one")
            << QList<int>{2, 3, 4, 5} << QList<bool>{true, true, true, true, true} << 30;
        QTest::newRow("two kinds") << QList<int>{2, 3} << QList<bool>{false, true, true, false, false} << 6;
        // Turning the last missing kind back on checks the bold box again.
        QTest::newRow("a kind off and on again")
            << QList<int>{1, 2, 2} << QList<bool>{true, true, true, true, true} << 30;
        // Clicking the unchecked bold box checks every kind, including the one turned off.
        QTest::newRow("the bold box again after a kind went off")
            << QList<int>{1, 4, 1} << QList<bool>{true, true, true, true, true} << 30;
        QTest::newRow("one kind on and off, then all twice")
            << QList<int>{2, 2, 1, 1} << QList<bool>{false, false, false, false, false} << 0;
        // Turning off each kind one by one leaves the bold box unchecked as well.
        QTest::newRow("the bold box off after its kinds went off one by one")
            << QList<int>{1, 2, 3, 4, 5} << QList<bool>{false, false, false, false, false} << 0;
    }

    void theBoldBoxAndTheKindsFollowEachOther()
    {
        QFETCH(QList<int>, clicks);
        QFETCH(QList<bool>, checked);
        QFETCH(int, mask);
        DownloadFilterDialog dialog;
        dialog.show();
        // The clicks go through a shown window, because the cascade works on clicks, not on set
        // states.
        for (int number : clicks)
            box(dialog, number)->click();
        for (int number = 1; number <= 5; ++number)
            QCOMPARE(box(dialog, number)->isChecked(), checked.at(number - 1));
        QCOMPARE(dialog.mask(), mask);
    }

    // The row names match the three ways of closing handled in the callback below.
    void everyWayOfClosingButDownloadDownloadsNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Mégse") << u"cancel"_s;
        QTest::newRow("Esc") << u"escape"_s;
        QTest::newRow("close box") << u"close"_s;
    }

    void everyWayOfClosingButDownloadDownloadsNothing()
    {
        QFETCH(QString, how);
        DownloadFilterDialog dialog;
        // The callback runs once the window opened by `exec()` below is on screen, since `exec()`
        // does not return until it closes.
        OnNextModal([how](QWidget* window) {
            auto* shown = static_cast<DownloadFilterDialog*>(window);
            box(*shown, 1)->click();
            // While the window is open the mask follows the boxes; the check after `exec()` proves
            // it is reset when the window is rejected.
            QCOMPARE(shown->mask(), 30);
            if (how == u"cancel")
                control<QPushButton>(*shown, "Button2")->click();
            else if (how == u"escape")
                QTest::keyClick(shown, Qt::Key_Escape);
            else
                shown->close();
        });
        // Each of the three ways must give Rejected and leave the mask at 0.
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QCOMPARE(dialog.mask(), 0);
    }

    void downloadTakesTheDaysAndEnterKeepsTheEarlierOnes()
    {
        DownloadFilterDialog dialog;
        OnNextModal([](QWidget* window) {
            auto* shown = static_cast<DownloadFilterDialog*>(window);
            box(*shown, 4)->click();
            box(*shown, 6)->click();
            // The pickers are public members, so dates are set on them directly after box 6
            // enables them.
            shown->fromPicker->setDate(QDate(2030, 1, 2));
            shown->untilPicker->setDate(QDate(2030, 1, 5));
            control<QPushButton>(*shown, "Button1")->click();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        // Only box 4 was ticked, so the mask is its bit alone, 8.
        QCOMPARE(dialog.mask(), 8);
        QCOMPARE(dialog.fromDate(), bq::DateFilterText(QDate(2030, 1, 2)));
        QCOMPARE(dialog.untilDate(), bq::DateFilterText(QDate(2030, 1, 5)));

        // Enter closes with OK; the days are taken only by "Letöltés".
        OnNextModal([](QWidget* window) {
            auto* shown = static_cast<DownloadFilterDialog*>(window);
            box(*shown, 2)->click();
            // Return accepts the window but does not take the dates, so the from date from the
            // first run stays.
            QTest::keyClick(shown, Qt::Key_Return);
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        // Showing cleared the boxes, so only box 2's bit, 2, counts.
        QCOMPARE(dialog.mask(), 2);
        QCOMPARE(dialog.fromDate(), bq::DateFilterText(QDate(2030, 1, 2)));

        // Without the date box "Letöltés" clears them.
        OnNextModal([](QWidget* window) {
            auto* shown = static_cast<DownloadFilterDialog*>(window);
            // Box 6 stays unticked here, so "Letöltés" empties both date texts.
            box(*shown, 5)->click();
            control<QPushButton>(*shown, "Button1")->click();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(dialog.fromDate().isEmpty() && dialog.untilDate().isEmpty());
    }
};

QTEST_MAIN(DownloadFilterDialogTest)
#include "DownloadFilterDialogTest.moc"
