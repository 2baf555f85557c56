/*
 * Checks the login dialog against a LoginSession that reads a settings file in a temporary
 * directory, with a scripted interaction that records messages instead of showing them. The
 * settings file, port and interaction are members, so all three test functions share them. The
 * message table is filled with the Hungarian texts once, before any dialog is built, so titles and
 * labels are compared with Hungarian strings. The tests cover remembered values shown and then
 * given up, an empty start whose OK stays disabled for a blank name, and a failing call that
 * aborts the dialog with one message.
 */
#include "service/ui/LoginDialog.h"
#include "core/MessageTable.h"
#include "core/ScriptedInteraction.h"
#include "core/SettingsFile.h"
#include "service/LoginSession.h"
#include "service/MarlioServerPort.h"
#include "service/ServiceConfig.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

// The login dialog's own behaviour: what it shows and how the remembered values are given up.
class LoginDialogTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // The file lies in the temporary directory, so the Rewrite in the first test changes no real
    // settings.
    bq::SettingsFile m_settings{m_dir.filePath(u"defaults.ini"_s)};
    // The third test expects a call through this loopback address to fail.
    bq::MarlioServerPort m_port{{QUrl(u"http://127.0.0.1:9"_s), u"urn:test"_s},
                                bq::MarlioServerPort::SystemReceiveTimeout};
    bq::ScriptedInteraction m_ui;

private Q_SLOTS:
    void initTestCase() { bq::FillMessageTable(bq::Messages(), u"hu"_s, u"http://127.0.0.1:8765"_s); }

    void showsTheRememberedValuesMaskedAndTicked()
    {
        // Stores a user name and a 32-character digest under USR and PS; the test stops at once if
        // the write fails.
        QVERIFY(m_settings.Rewrite({}, {u"USR=demo"_s, u"PS=0123456789abcdef0123456789abcdef"_s}, {}).ok());
        bq::LoginSession session(m_settings, m_port);
        // Must come before the dialog is built, because the fields are checked as filled right
        // after show.
        session.readStoredCredentials();
        LoginDialog dialog(session, m_ui);
        dialog.show();
        QCOMPARE(dialog.windowTitle(), u"Belépés"_s);
        QCOMPARE(dialog.userNameEdit->text(), u"demo"_s);
        // The field shows a fixed mask of 13 asterisks, not the 32-character digest, which stays
        // only in the session state.
        QCOMPARE(dialog.passwordEdit->text(), u"*************"_s);
        QVERIFY(dialog.rememberCheck->isChecked());
        QCOMPARE(dialog.rememberCheck->text(), u"Jelszó elmentése"_s);
        QCOMPARE(dialog.cancelButton->text(), u"Mégse"_s);
        QCOMPARE(session.state().storedDigest, u"0123456789abcdef0123456789abcdef"_s);

        // Clicking into the masked field empties it and gives up the remembered digest.
        QTest::mouseClick(dialog.passwordEdit, Qt::LeftButton);
        QCOMPARE(dialog.passwordEdit->text(), QString());
        QVERIFY(session.state().storedDigest.isEmpty());
        QTest::keyClicks(dialog.passwordEdit, u"uj"_s);
        QCOMPARE(dialog.passwordEdit->text(), u"uj"_s);

        // Typing a new user name gives up the remembered one.
        QTest::keyClicks(dialog.userNameEdit, u"x"_s);
        // Only the name is checked here, because the digest was already given up by the click
        // above.
        QVERIFY(session.state().storedUserName.isEmpty());
    }

    void startsEmptyWithoutRememberedValues()
    {
        // A directory of its own, so the USR and PS written into the shared m_settings by the
        // first test are not read.
        QTemporaryDir dir;
        bq::SettingsFile empty(dir.filePath(u"defaults.ini"_s));
        bq::LoginSession session(empty, m_port);
        session.readStoredCredentials();
        LoginDialog dialog(session, m_ui);
        dialog.show();
        QVERIFY(dialog.userNameEdit->text().isEmpty());
        QVERIFY(dialog.passwordEdit->text().isEmpty());
        QVERIFY(!dialog.rememberCheck->isChecked());
        // An empty (or blank) user name is never sent.
        QVERIFY(!dialog.okButton->isEnabled());
        // A name of spaces alone keeps OK disabled, so the name is judged after trimming.
        dialog.userNameEdit->setText(u"  "_s);
        QVERIFY(!dialog.okButton->isEnabled());
        m_ui.clear();
        // Calls logIn directly, past the disabled button: with a blank name it records no message
        // and leaves the dialog open.
        dialog.logIn();
        QVERIFY(m_ui.messages().isEmpty());
        QVERIFY(dialog.isVisible());
        dialog.userNameEdit->setText(u"demo"_s);
        QVERIFY(dialog.okButton->isEnabled());
    }

    void aFailedCallClosesTheDialogAndTellsWhy()
    {
        // readStoredCredentials is not called, so only the name and password typed below are used.
        bq::LoginSession session(m_settings, m_port);
        LoginDialog dialog(session, m_ui);
        dialog.show();
        dialog.userNameEdit->setText(u"demo"_s);
        dialog.passwordEdit->setText(u"demo"_s);
        m_ui.clear();
        dialog.okButton->click();
        // A failed call ends the dialog with Aborted, a result of its own apart from accept and
        // reject.
        QCOMPARE(dialog.result(), int(LoginDialog::Aborted));
        QCOMPARE(m_ui.messages().size(), 1);
        QVERIFY(!m_ui.messages().first().text.isEmpty());
        QVERIFY(!session.state().loggedIn());
    }
};

QTEST_MAIN(LoginDialogTest)
#include "LoginDialogTest.moc"
