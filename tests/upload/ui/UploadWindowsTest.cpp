/*
 * Drives the desktop program's windows against a running marketplace sim: login, the waiting tab,
 * the fee window, the stagger dialog, the error list and the uploaded tab. initTestCase starts one
 * sim for all tests and looks up the id of the category described as "Zsolnay". waitingListing and
 * property build SQL that seeds waiting listings in that category, each with one property row.
 * Each dialog opens while the previous one is still being handled. That is why the callback for
 * the next dialog is armed inside the current one, before the action that opens it.
 */
#include "core/ui/WindowInteraction.h"
#include "service/MarlioServerPort.h"
#include "support/DesktopProgramFixture.h"
#include "support/MarlioSimProcess.h"
#include "support/OnNextModal.h"
#include "support/WindowControls.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

using namespace Qt::StringLiterals;

// The seller's loop in the windows: waiting listings, the fee window, the stagger dialog, the
// upload against a real marlio-sim, the error list and the uploaded tab.
class UploadWindowsTest : public QObject {
    Q_OBJECT

private:
    MarlioSimProcess m_sim;
    qint32 m_category = 0;

    QString waitingListing(const QString& title) const
    {
        // The title is placed inside a quoted SQL literal, so it must contain no single quote.
        return u"INSERT INTO MarlioQor (ProductName, ProductDesc, ProductQt, ProductUpsetPrice, ProductMinPrice, "
               u"AuktionType, Duration, Category, region, Country, ProductPlace, Payment, Warranty, ProductFlag, "
               u"Uploaded, Finished) VALUES ('%1', '<p>Szép</p>', 1, 20000, 20000, 1, 21, %2, 20, 506, 'Pécs', 501, "
               u"1, 512, 'c', 'a')"_s.arg(title)
                   .arg(m_category);
    }
    static QString property(const QString& title)
    {
        // The listing is found by its title, so titles must be unique within one test.
        return u"INSERT INTO CatSpecProp (product_id, Property_id, Property) SELECT ID, 1, '102' FROM MarlioQor "
               u"WHERE ProductName = '%1'"_s.arg(title);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(m_sim.start(), qPrintable(m_sim.lastOutput()));
        bq::MarlioServerPort port(m_sim.config(), std::chrono::seconds(30));
        // Category 0 is the root request, and its results are searched for the category
        // description.
        for (const bq::categoryresult& category : port.getcategories(0)->data) {
            if (category.category_description == u"Zsolnay")
                m_category = category.category_id;
        }
        QVERIFY(m_category != 0);
    }

    void uploadsTheWaitingListingsThroughTheFeeAndStaggerWindows()
    {
        WindowInteraction::recordedMessages().clear();
        // The service URL points the program at this sim, which makes it ask for a login at start.
        DesktopProgramFixture program({.defaultDatabases = true, .serviceUrl = m_sim.baseUrl()});
        DesktopProgramFixture::prepare(
            program.listingsFile,
            {waitingListing(u"Váza"_s), property(u"Váza"_s), waitingListing(u"Tál"_s), property(u"Tál"_s)});
        OnNextModal([](QWidget* login) {
            control<QLineEdit>(*login, "UserName")->setText(u"demo"_s);
            control<QLineEdit>(*login, "Password")->setText(u"demo"_s);
            control<QPushButton>(*login, "OKBtn")->click();
        });
        QCOMPARE(program.start(), bq::StartupOutcome::Running);
        program.find<QTabWidget>(u"TabControl2"_s)->setCurrentIndex(1);
        // Recorded before the upload so that only the listings sent by this test are counted.
        const int seeded = m_sim.lastProductId(u"demo"_s);
        // Selects both waiting listings on the waiting tab.
        program.grid(u"DBGrid3"_s)->selectAll();

        QString feeText;
        bool cancelShown = false;
        QString staggerTitle;
        QString errorListTitle;
        QString errorListText;
        OnNextModal([&](QWidget* fees) {
            QCOMPARE(fees->objectName(), u"TForm9"_s);
            feeText = control<QPlainTextEdit>(*fees, "Memo1")->toPlainText();
            cancelShown = control<QPushButton>(*fees, "Button1")->isVisible();
            OnNextModal([&](QWidget* stagger) {
                staggerTitle = stagger->windowTitle();
                // Picks the stagger entry at index 3 before confirming the dialog.
                control<QComboBox>(*stagger, "ComboEltolas")->setCurrentIndex(3);
                OnNextModal([&](QWidget* errors) {
                    errorListTitle = errors->windowTitle();
                    errorListText = control<QPlainTextEdit>(*errors, "Memo1")->toPlainText();
                    qobject_cast<QDialog*>(errors)->accept();
                });
                control<QPushButton>(*stagger, "Button1")->click();
            });
            // Return confirms the fee window, which opens the stagger dialog armed just above.
            QTest::keyClick(fees, Qt::Key_Return);
        });
        control<QAction>(program.main(), "menuUpload")->trigger();

        // The fee text starts with the number of selected listings.
        QVERIFY(feeText.startsWith(u"2 aukcióból\n\n"_s));
        QVERIFY(cancelShown);
        QCOMPARE(staggerTitle, u"Aukció feltöltés - Eltolás"_s);
        QCOMPARE(errorListTitle, u"Hibalista feltöltéskor"_s);
        QVERIFY2(errorListText.contains(u"1. sorban - A termék sikeresen feltöltésre került. termékkód: "_s),
                 qPrintable(errorListText));
        QCOMPARE(m_sim.listingsAfter(u"demo"_s, seeded).size(), 2);
        QCOMPARE(QApplication::applicationDisplayName(), u"BrontalQor"_s);
        // After the upload the waiting grid is empty and both listings appear on the uploaded tab.
        QVERIFY(DesktopProgramFixture::column(program.grid(u"DBGrid3"_s), u"ProductName"_s).isEmpty());
        program.find<QTabWidget>(u"TabControl2"_s)->setCurrentIndex(2);
        QCOMPARE(DesktopProgramFixture::column(program.grid(u"DBGrid4"_s), u"ProductName"_s),
                 (QStringList{u"Tál"_s, u"Váza"_s}));
    }

    void theFeeWindowAloneOffersNoCancelAndEscClosesIt()
    {
        // No service URL is given here, so no login callback is armed. The cost menu opens the fee
        // window on its own, without a cancel button, and Escape closes it.
        DesktopProgramFixture program({.defaultDatabases = true});
        DesktopProgramFixture::prepare(program.listingsFile, {waitingListing(u"Váza"_s)});
        QCOMPARE(program.start(), bq::StartupOutcome::Running);
        program.find<QTabWidget>(u"TabControl2"_s)->setCurrentIndex(1);
        bool cancelShown = true;
        QString title;
        OnNextModal([&](QWidget* fees) {
            title = fees->windowTitle();
            cancelShown = control<QPushButton>(*fees, "Button1")->isVisible();
            QTest::keyClick(fees, Qt::Key_Escape);
        });
        control<QAction>(program.main(), "menuCost")->trigger();
        QCOMPARE(title, u"Feltöltés után fizetendő"_s);
        QVERIFY(!cancelShown);
    }
};

QTEST_MAIN(UploadWindowsTest)
#include "UploadWindowsTest.moc"
