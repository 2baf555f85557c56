/*
 * Runs the main window against a real marlio-sim process started once for the whole run. Each test
 * builds its own program from `DesktopProgramFixture`, most of them logged in as demo. Answers and
 * window clicks are queued before the action that shows a message or modal window, through
 * `WindowInteraction::presetAnswers` and `OnNextModal`. The checks then read the listings table,
 * the grids, the recorded messages and the settings. Messages are cleared before each test and sim
 * faults after it, so tests do not see each other's state.
 */
#include "core/MessageTable.h"
#include "core/ShippedHelp.h"
#include "core/ui/ProgressWindow.h"
#include "core/ui/WindowInteraction.h"
#include "download/ui/DownloadFilterDialog.h"
#include "service/LoginSession.h"
#include "support/DesktopProgramFixture.h"
#include "support/MarlioSimProcess.h"
#include "support/OnNextModal.h"
#include "support/WindowControls.h"

#include <QAction>
#include <QCheckBox>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

using namespace Qt::StringLiterals;

// The main window's downloads against a real marlio-sim, and the about box and the help.
class DownloadMenuTest : public QObject {
    Q_OBJECT

public Q_SLOTS:
    // Stands for the system's handler of local files.
    void openFile(const QUrl& url) { m_opened.append(url); }

private:
    // A program logged in as demo, without the start-up sequence.
    std::unique_ptr<DesktopProgramFixture> loggedInProgram()
    {
        // The program is pointed at the sim's base URL so that all marketplace calls go to the
        // local process.
        auto program
            = std::make_unique<DesktopProgramFixture>(DesktopProgramFixture::Options{.serviceUrl = m_sim.baseUrl()});
        program->main().show();
        program->main().activateWindow();
        // A window that is not active only gives a warning, since key clicks sent later may still
        // reach it.
        if (!QTest::qWaitForWindowActive(&program->main()))
            qWarning("the main window did not become active");
        const bq::Result<int> login
            = program->state().marketplace.session().login({u"demo"_s, u"demo"_s, false, false});
        // A failed login ends the whole run, because every test using this helper depends on it.
        if (!login || *login != 1)
            qFatal("the demo login failed");
        return program;
    }

    // Reads 0 when the listings database is not open yet, so a download that never ran is not an
    // error.
    static qint64 listingRows(DesktopProgramFixture& program)
    {
        if (!program.state().databases.listings().isOpen())
            return 0;
        return program.state().databases.listings().rowCount(u"MarlioQor"_s);
    }

    // Ticks the boxes with these numbers in the download type window and presses "Letöltés".
    static void chooseKinds(QList<int> boxes)
    {
        // Must be called before the action that opens the download type window, since it only
        // queues the clicks; it also checks that the window is TForm10.
        OnNextModal([boxes](QWidget* window) {
            QCOMPARE(window->objectName(), u"TForm10"_s);
            for (int number : boxes)
                control<QCheckBox>(*window, QByteArray("CheckBox" + QByteArray::number(number)).constData())->click();
            control<QPushButton>(*window, "Button1")->click();
        });
    }

    // Started once in `initTestCase`; all tests share this process and its data.
    MarlioSimProcess m_sim;
    // Filled by the `openFile` slot, which stands in for the system's file handler during the help
    // test.
    QList<QUrl> m_opened;

private Q_SLOTS:
    // The sim's last output becomes the failure message when it cannot be started.
    void initTestCase() { QVERIFY2(m_sim.start(), qPrintable(m_sim.lastOutput())); }

    void init() { WindowInteraction::recordedMessages().clear(); }

    void cleanup() { QVERIFY(m_sim.clearFaults()); }

    void theFilterWindowsChoiceIsDownloadedIntoTheUploadedList()
    {
        auto program = loggedInProgram();
        // Box 2 picks the kind of listings that gives three rows from the demo seed.
        chooseKinds({2}); // on sale
        control<QToolButton>(program->main(), "DownloadButton")->click();
        QCOMPARE(listingRows(*program), 3);
        // The download must go into the working listings file, not another database file.
        QCOMPARE(program->state().databases.currentListingsFile(), program->folders().workingListingsFile());
        program->find<QTabWidget>(u"TabControl2"_s)->setCurrentIndex(2);
        // Tab index 2 shows the uploaded list, whose grid must show the same three rows.
        QCOMPARE(DesktopProgramFixture::column(program->grid(u"DBGrid4"_s), u"ProductName"_s).size(), 3);
        QVERIFY(WindowInteraction::recordedMessages().isEmpty());
        // The progress window must be hidden again once the download is done.
        QVERIFY(!program->windows().progressWindow->isVisible());
    }

    void cancelEscAndTheCloseBoxDownloadNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Mégse") << u"cancel"_s;
        QTest::newRow("Esc") << u"escape"_s;
        QTest::newRow("close box") << u"close"_s;
    }

    void cancelEscAndTheCloseBoxDownloadNothing()
    {
        QFETCH(QString, how);
        auto program = loggedInProgram();
        OnNextModal([how](QWidget* window) {
            control<QCheckBox>(*window, "CheckBox1")->click();
            if (how == u"cancel")
                control<QPushButton>(*window, "Button2")->click();
            else if (how == u"escape")
                QTest::keyClick(window, Qt::Key_Escape);
            else
                window->close();
        });
        // Triggering the menu action opens the download type window, which the callback above then
        // closes without downloading.
        control<QAction>(program->main(), "Aukcikletltse1")->trigger();
        QCOMPARE(listingRows(*program), 0);
        QVERIFY(WindowInteraction::recordedMessages().isEmpty());
    }

    void aBrokenDownloadIsOfferedAgainAndYesWithoutAMaskTakesTheExpiredOnes()
    {
        auto program = loggedInProgram();
        // A nonzero ERPdemo makes the program ask whether to resume instead of showing the type
        // window.
        QVERIFY(program->state().settings.WriteSetting(u"ERPdemo"_s, u"5"_s).ok()); // no ERC
        WindowInteraction::presetAnswers({u"Igen"_s});
        control<QAction>(program->main(), "Aukcikletltse1")->trigger();
        QCOMPARE(WindowInteraction::recordedMessages().size(), 1);
        QCOMPARE(WindowInteraction::recordedMessages().first().text, bq::Messages().downloadResumeQuestion);
        QCOMPARE(WindowInteraction::recordedMessages().first().caption, u"Megerősítés"_s);
        // With "Igen" no kinds are chosen, and the program takes the expired listings, two in the
        // seed.
        QCOMPARE(listingRows(*program), 2); // the two expired listings
        // After the resumed download ERPdemo is back at "0", so the next start does not ask again.
        QCOMPARE(program->state().settings.ReadSetting(u"ERPdemo"_s), u"0"_s);

        // "Nem" shows the window and starts afresh.
        QVERIFY(program->state().settings.WriteSetting(u"ERPdemo"_s, u"5"_s).ok());
        // "Nem" leads to the type window, whose clicks are queued by `chooseKinds` right after.
        WindowInteraction::presetAnswers({u"Nem"_s});
        chooseKinds({3}); // with bids
        control<QAction>(program->main(), "Aukcikletltse1")->trigger();
        QCOMPARE(listingRows(*program), 4);
    }

    void theSoldItemsViewDownloadsTheSoldItems()
    {
        auto program = loggedInProgram();
        // Switching to the sold view makes the same download button fetch sold items instead of
        // listings.
        control<QToolButton>(program->main(), "SoldButton")->click();
        // Answers the completion message that the sold download shows.
        WindowInteraction::presetAnswers({u"Ok"_s});
        control<QToolButton>(program->main(), "DownloadButton")->click();
        QCOMPARE(WindowInteraction::recordedMessages().size(), 1);
        QCOMPARE(WindowInteraction::recordedMessages().first().text, u"5 db aukció letöltése sikerrel befejeződött"_s);
        QCOMPARE(DesktopProgramFixture::model(program->grid(u"DBGrid8"_s)).rowCount(), 5);
        // Sold items go to their own grid, so the listings table stays empty.
        QCOMPARE(listingRows(*program), 0);
    }

    void theHiddenPriceComparisonDownloadAsksForTheUserCode()
    {
        auto program = loggedInProgram();
        OnNextModal([](QWidget* window) {
            QCOMPARE(window->objectName(), u"TForm16"_s);
            QCOMPARE(window->windowTitle(), u"Pricoro termékletöltés"_s);
            // The code button starts disabled and is enabled only by typing a code.
            QVERIFY(!control<QPushButton>(*window, "Button1")->isEnabled());
            control<QLineEdit>(*window, "Edit1")->setText(u"demo"_s);
            control<QPushButton>(*window, "Button1")->click();
        });
        // Ctrl+Shift+P has no menu entry of its own here; it opens the code window directly.
        QTest::keyClick(&program->main(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(listingRows(*program), 8);

        WindowInteraction::presetAnswers({u"Ok"_s});
        OnNextModal([](QWidget* window) {
            control<QLineEdit>(*window, "Edit1")->setText(u"nincsilyen"_s);
            control<QPushButton>(*window, "Button1")->click();
        });
        // The menu action opens the same code window, now answered with an unknown code.
        control<QAction>(program->main(), "PricoroDownload")->trigger();
        QCOMPARE(WindowInteraction::recordedMessages().size(), 1);
        QCOMPARE(WindowInteraction::recordedMessages().first().text, u"Hibás felhasználókód"_s);
        // A wrong code leaves the eight rows from the earlier download in place.
        QCOMPARE(listingRows(*program), 8);
    }

    void theAboutBoxShowsTheVersion()
    {
        // Empty options mean no sim URL and no login; the about box needs neither.
        DesktopProgramFixture program({});
        OnNextModal([](QWidget* window) {
            QCOMPARE(window->objectName(), u"TForm14"_s);
            QCOMPARE(window->windowTitle(), u"Névjegy"_s);
            QCOMPARE(control<QLabel>(*window, "Version")->text(), u"Verzió: 3.5.6"_s);
        });
        control<QAction>(program.main(), "Nvjegy1")->trigger();
    }

    void theHelpIsOurHungarianManualOpenedWithTheSystemsHandler()
    {
        DesktopProgramFixture program({});
        // Routes every file URL to `openFile`; it is removed at once so later tests use the system
        // handler again.
        QDesktopServices::setUrlHandler(u"file"_s, this, "openFile");
        control<QAction>(program.main(), "menuHelp")->trigger();
        QDesktopServices::unsetUrlHandler(u"file"_s);
        QCOMPARE(m_opened.size(), 1);
        const QString path = m_opened.first().toLocalFile();
        // The help must be the file shipped in the install folder, not a web page.
        QCOMPARE(path, program.folders().installFile(u"help.html"_s));
        QFile help(path);
        QVERIFY(help.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(help.readAll());
        for (const QString& heading : {u"Bejelentkezés"_s, u"Aukció készítése"_s, u"Ellenőrzés"_s, u"Feltöltés"_s,
                                       u"Letöltés a piactérről"_s, u"Exportálás"_s})
            QVERIFY2(text.contains(u"<h2>"_s + heading + u"</h2>"_s), qPrintable(heading));
        // The manual must name the shortcut that opens the code window tested above.
        QVERIFY(text.contains(u"Ctrl</kbd>+<kbd>Shift</kbd>+<kbd>P"_s));
        QVERIFY(WindowInteraction::recordedMessages().isEmpty());
    }
};

QTEST_MAIN(DownloadMenuTest)
#include "DownloadMenuTest.moc"
