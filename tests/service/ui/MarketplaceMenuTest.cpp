/*
 * Runs the whole desktop program against a marlio-sim process that is started once for the test
 * case and drives every window through its named controls. A modal window is answered by a handler
 * queued with OnNextModal before the action that opens it; the checks after the trigger then see
 * what the handler did. Messages shown through WindowInteraction are recorded and answered from
 * preset answers, and init clears that record. A 30-second timer rejects any modal dialog left
 * open and fails the test, and cleanup removes the faults injected into the sim, so each test
 * starts with a well-behaved service.
 */
#include "core/MessageTable.h"
#include "core/ui/ProgressWindow.h"
#include "core/ui/UserMessageDialog.h"
#include "core/ui/WindowInteraction.h"
#include "refdata/ReferenceCacheFiles.h"
#include "service/LoginFlow.h"
#include "service/ui/MarketplaceMenuHandlers.h"
#include "support/DesktopProgramFixture.h"
#include "support/MarlioSimProcess.h"
#include "support/OnNextModal.h"
#include "support/WindowControls.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace Qt::StringLiterals;

// The marketplace commands of the main window against a real marlio-sim: the login at start-up
// and from the menu, the logout, the reference refresh and the settings window, each driven
// through the window's own controls.
class MarketplaceMenuTest : public QObject {
    Q_OBJECT

private:
    // The login dialog, answered with a name and a password and its OK.
    static void answerLogin(const QString& userName, const QString& password, std::function<void()> beforeOk = {})
    {
        // Runs on the next modal window and fails unless that window is the password dialog.
        OnNextModal([=](QWidget* dialog) {
            QCOMPARE(dialog->objectName(), u"TPasswordDlg"_s);
            control<QLineEdit>(*dialog, "UserName")->setText(userName);
            control<QLineEdit>(*dialog, "Password")->setText(password);
            // Runs after the fields are filled and before OK, so a caller can queue a handler for
            // the window that OK itself opens.
            if (beforeOk)
                beforeOk();
            control<QPushButton>(*dialog, "OKBtn")->click();
        });
    }

    static QByteArray bytesOf(const QString& path)
    {
        QFile file(path);
        // An unreadable or missing file gives an empty array, so before-and-after comparisons
        // still work.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void verifyLoggedIn(DesktopProgramFixture& program, bool loggedIn)
    {
        MainWindow& main = program.main();
        // The title, both menu entries and the session state must all agree on the same login
        // state.
        QCOMPARE(main.windowTitle(), loggedIn ? u"BrontalQor [Bejelentkezve]"_s : u"BrontalQor [Kijelentkezve]"_s);
        QCOMPARE(control<QAction>(main, "FileLogin")->isEnabled(), !loggedIn);
        QCOMPARE(control<QAction>(main, "FileLogout")->isEnabled(), loggedIn);
        QCOMPARE(program.state().marketplace.session().state().loggedIn(), loggedIn);
    }

    MarlioSimProcess m_sim;
    // A modal window that no test step answers is closed after a while, so a fault ends the
    // test instead of waiting for a hand.
    QTimer m_unansweredModal;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(m_sim.start(), qPrintable(m_sim.lastOutput()));
        m_unansweredModal.setInterval(30000);
        // Rejecting the dialog first lets the blocked trigger return, and qFail then marks the
        // test failed with this location.
        connect(&m_unansweredModal, &QTimer::timeout, this, [] {
            // Only a QDialog is rejected; any other kind of active modal widget is left as it is.
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                dialog->reject();
                QTest::qFail("a modal window was left unanswered", __FILE__, __LINE__);
            }
        });
    }

    void init()
    {
        WindowInteraction::recordedMessages().clear();
        // The timer restarts for each test function, so every test gets its own 30 seconds.
        m_unansweredModal.start();
    }

    void cleanup()
    {
        m_unansweredModal.stop();
        // A reset that fails is reported in the test that injected the fault.
        QVERIFY(m_sim.clearFaults());
    }

    void startUpLogsInAndTheMenuLogsOutAndInAgain()
    {
        DesktopProgramFixture program({.serviceUrl = m_sim.baseUrl()});
        WindowInteraction::presetAnswers({u"Ok"_s}); // the start-up notice
        answerLogin(u"demo"_s, u"demo"_s);
        // The preset answer closes the start-up notice, and the queued handler answers the login
        // dialog that follows.
        QCOMPARE(program.start(), bq::StartupOutcome::Running);
        verifyLoggedIn(program, true);
        QCOMPARE(program.state().marketplace.session().state().userName, u"demo"_s);
        // Logging in at start-up also fills the reference lists.
        QVERIFY(!program.state().refdata.CategoryList.isEmpty());

        WindowInteraction::recordedMessages().clear();
        WindowInteraction::presetAnswers({u"Ok"_s});
        // The logout shows one farewell message that names the user; the preset Ok answers it.
        control<QAction>(program.main(), "FileLogout")->trigger();
        QCOMPARE(WindowInteraction::recordedMessages().size(), 1);
        QCOMPARE(WindowInteraction::recordedMessages().first().text, u"Viszontlátásra, demo!"_s);
        verifyLoggedIn(program, false);

        // A wrong password is told in the user-message window and the dialog comes again.
        QString toldText;
        // OK with the wrong password opens the message window. Its handler reads the text and
        // queues the next login answer before clicking OK, because closing the message brings the
        // login dialog back.
        answerLogin(u"demo"_s, u"rossz"_s, [&toldText] {
            OnNextModal([&toldText](QWidget* message) {
                QCOMPARE(message->objectName(), u"TOKRightDlg"_s);
                toldText = control<QPlainTextEdit>(*message, "Memo1")->toPlainText();
                answerLogin(u"demo"_s, u"demo"_s);
                control<QPushButton>(*message, "OKBtn")->click();
            });
        });
        control<QAction>(program.main(), "FileLogin")->trigger();
        // The text shown is exactly the message-table entry for wrong credentials.
        QCOMPARE(toldText, bq::Messages().loginWrongCredentials);
        verifyLoggedIn(program, true);
    }

    void referenceRefreshFillsTheCachesAndAFailureKeepsThem()
    {
        DesktopProgramFixture program({.serviceUrl = m_sim.baseUrl()});
        const bq::ReferenceCacheFiles& files = program.state().marketplace.refresh().files();
        // A fresh program has no category cache yet, so the refresh below is what creates it.
        QVERIFY(!QFile::exists(files.categories));

        control<QAction>(program.main(), "Update")->trigger();
        // All seven cache files must exist after one refresh.
        for (const QString& path : {files.categories, files.categoryProperties, files.properties, files.options,
                                    files.countries, files.regions, files.tree})
            QVERIFY2(QFile::exists(path), qPrintable(path));
        const bq::ReferenceLists& lists = program.state().refdata;
        QVERIFY(lists.CategoryList.size() > 100);
        QVERIFY(!lists.PropertyDefinitionList.isEmpty());
        QVERIFY(!lists.CountryList.isEmpty());
        QVERIFY(!lists.RegionList.isEmpty());
        // A successful refresh shows no user-message window.
        QVERIFY(!program.windows().userMessageDialog->isVisible());

        const QByteArray categoriesBefore = bytesOf(files.categories);
        // With getcategories faulted, one message is shown and the category cache stays byte for
        // byte as it was, so a failure keeps the old data.
        QVERIFY(m_sim.injectFaults(u"getcategories:fault"_s));
        WindowInteraction::presetAnswers({u"Ok"_s});
        control<QAction>(program.main(), "Update")->trigger();
        QCOMPARE(WindowInteraction::recordedMessages().size(), 1);
        QVERIFY(!WindowInteraction::recordedMessages().first().text.isEmpty());
        QCOMPARE(bytesOf(files.categories), categoriesBefore);
        QVERIFY(!program.windows().userMessageDialog->isVisible());
    }

    void aSlowServiceShowsTheProgressWindowWhoseCancelEndsTheCall()
    {
        DesktopProgramFixture program({.serviceUrl = m_sim.baseUrl()});
        const bq::ReferenceCacheFiles& files = program.state().marketplace.refresh().files();
        // A first refresh without faults writes the cache, so the later comparison has real bytes
        // to compare.
        control<QAction>(program.main(), "Update")->trigger();
        const QByteArray categoriesBefore = bytesOf(files.categories);

        // The timeout fault keeps getcategories waiting, so the progress window appears.
        QVERIFY(m_sim.injectFaults(u"getcategories:timeout"_s));
        bool cancelOffered = false;
        bool mainWindowBlocked = false;
        // The handler only records what it sees; the flags are checked once the trigger returns.
        // The preset Ok answers the message shown after the cancel.
        OnNextModal([&](QWidget* progress) {
            QCOMPARE(progress->objectName(), u"TForm3"_s);
            auto* cancel = control<QPushButton>(*progress, "cancelButton");
            cancelOffered = cancel->isVisible() && cancel->text() == u"Mégse"_s;
            // Application modality is what keeps the main window from taking input during the
            // call.
            mainWindowBlocked = progress->windowModality() == Qt::ApplicationModal;
            WindowInteraction::presetAnswers({u"Ok"_s});
            cancel->click();
        });
        QElapsedTimer clock;
        clock.start();
        control<QAction>(program.main(), "Update")->trigger();
        QVERIFY(cancelOffered);
        QVERIFY(mainWindowBlocked);
        // Finishing within 10 seconds shows that Mégse ended the call instead of letting it wait.
        QVERIFY2(clock.elapsed() < 10000, "the call did not end on Mégse");
        QCOMPARE(WindowInteraction::recordedMessages().size(), 1);
        QVERIFY2(WindowInteraction::recordedMessages().first().text.contains(u"megszakította"_s),
                 qPrintable(WindowInteraction::recordedMessages().first().text));
        QVERIFY(!program.windows().progressWindow->isVisible());
        // A cancelled refresh leaves the category cache as it was.
        QCOMPARE(bytesOf(files.categories), categoriesBefore);
    }

    void settingsWindowStoresTheChoiceOnlyOnOk_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QString>("storedInterval");
        QTest::addColumn<QString>("storedCorrection");
        QTest::addColumn<bool>("correctionAfter");
        // OK (Button2) stores 7 under GUI and 0 under GOC and turns the online correction off;
        // Mégse (Button1) stores nothing, so both reads give a null string and the correction
        // stays on.
        QTest::newRow("Ok") << QByteArray("Button2") << u"7"_s << u"0"_s << false;
        QTest::newRow("Mégse") << QByteArray("Button1") << QString() << QString() << true;
    }

    void settingsWindowStoresTheChoiceOnlyOnOk()
    {
        QFETCH(QByteArray, button);
        QFETCH(QString, storedInterval);
        QFETCH(QString, storedCorrection);
        QFETCH(bool, correctionAfter);
        DesktopProgramFixture program({.serviceUrl = m_sim.baseUrl()});
        // The button is captured by value, because the handler runs only after this function has
        // moved on to the trigger.
        OnNextModal([button](QWidget* window) {
            QCOMPARE(window->objectName(), u"TForm13"_s);
            auto* interval = control<QComboBox>(*window, "ComboBox1");
            auto* correction = control<QCheckBox>(*window, "CheckBox1");
            // A fresh program opens the window with the first interval and the correction ticked.
            QCOMPARE(interval->currentIndex(), 0);
            QVERIFY(correction->isChecked());
            // Both controls are changed in every row, so only the button decides whether anything
            // is stored.
            interval->setCurrentIndex(interval->findText(u"Hetente"_s));
            correction->setChecked(false);
            control<QPushButton>(*window, button.constData())->click();
        });
        control<QAction>(program.main(), "Belltsok1")->trigger();
        QCOMPARE(program.state().settings.ReadSetting(u"GUI"_s), storedInterval);
        QCOMPARE(program.state().settings.ReadSetting(u"GOC"_s), storedCorrection);
        // The running marketplace commands follow the choice at once, not only the stored
        // settings.
        QCOMPARE(program.program().marketplaceCommands()->onlineCorrection(), correctionAfter);

        // Opened again, the window shows what is stored.
        OnNextModal([correctionAfter](QWidget* window) {
            // Reopened, the window shows the stored interval, or the first choice when nothing was
            // stored; Button1 closes it without storing.
            QCOMPARE(control<QComboBox>(*window, "ComboBox1")->currentText(),
                     correctionAfter ? u"Minden indításkor"_s : u"Hetente"_s);
            QCOMPARE(control<QCheckBox>(*window, "CheckBox1")->isChecked(), correctionAfter);
            control<QPushButton>(*window, "Button1")->click();
        });
        control<QAction>(program.main(), "Belltsok1")->trigger();
    }
};

QTEST_MAIN(MarketplaceMenuTest)
#include "MarketplaceMenuTest.moc"
