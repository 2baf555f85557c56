/*
 * Drives LoginFlow against the shared sim through a scripted login view that answers each dialog
 * with the next prepared entry, or cancels when none is left. The tests then check what lands in
 * the settings file, the session state, the view and the recorded message boxes. The fixture
 * members are declared in dependency order: settings, lists and port come before the refresh and
 * the session that take them, and the flow comes last and runs the reference-data refresh as its
 * after-login step. TearDown puts the sim's tool version back to 27, because one test raises it on
 * the shared sim.
 */
#include "service/LoginFlow.h"
#include "core/MessageTable.h"
#include "core/ScriptedInteraction.h"
#include "core/SettingsFile.h"
#include "core/TextHelpers.h"
#include "refdata/ReferenceDataRefresh.h"
#include "refdata/ReferenceLists.h"
#include "service/AdapterAddress.h"
#include "service/LoginSession.h"
#include "service/MarlioServerPort.h"
#include "support/SimTestSuite.h"
#include "support/TestFolders.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace Qt::StringLiterals;

namespace {

// The login dialog as a test drives it: each showing takes the next entry, or cancels.
class ScriptedLoginView final : public bq::LoginView {
public:
    // Taken from the front, one per dialog showing. An empty list makes the next showing count as
    // a cancel.
    QList<bq::LoginEntry> entries;
    QStringList shownMessages;
    QString userMessage;
    // Counts every showing, including the final one that cancels.
    int dialogs = 0;
    bool ended = false;
    // Left empty until the flow calls setLoggedIn, so a test can tell "never told" apart from
    // "told false".
    std::optional<bool> loggedIn;

    // Returning false means the dialog was cancelled. Otherwise the entry goes through
    // session.login, and only the transport result is checked here; the flow judges the login
    // outcome itself.
    bool runLoginDialog(bq::LoginSession& session) override
    {
        ++dialogs;
        if (entries.isEmpty())
            return false;
        EXPECT_TRUE(session.login(entries.takeFirst()).ok());
        return true;
    }
    // The second argument is ignored; only the greeting text is kept.
    void setUserMessage(const QString& text, const QString&) override { userMessage = text; }
    void showUserMessage(const QString& text) override { shownMessages.append(text); }
    void setLoggedIn(bool value) override { loggedIn = value; }
    void endProgram() override { ended = true; }
};

// The third field is always false here. The stored-digest test builds its entry by hand with that
// field set to true.
bq::LoginEntry entry(const QString& user, const QString& password, bool remember = false)
{
    return {user, password, false, remember};
}

class LoginFlowTest : public SimTestSuite {
protected:
    // The newer-version test sets the shared sim to 28. Without this reset, later tests and suites
    // would see that version too.
    void TearDown() override { s_sim->setToolVersion(27); }

    TestFolders test;
    bq::SettingsFile settings{test.folders.settingsFile()};
    bq::ReferenceLists lists;
    bq::ScriptedInteraction ui;
    // Uses the port's SystemReceiveTimeout rather than a fixed number of seconds.
    bq::MarlioServerPort port{s_sim->config(), bq::MarlioServerPort::SystemReceiveTimeout};
    bq::ReferenceDataRefresh refresh{test.folders, settings, lists, port};
    bq::LoginSession session{settings, port};
    // The refresh runs through this callback, so it only happens when the flow decides the login
    // succeeded.
    bq::LoginFlow flow{session, settings, ui, [this] { return refresh.RefreshAfterLogin(); }};
    ScriptedLoginView view;
};

TEST_F(LoginFlowTest, SuccessGreetsAndRemembersTheCredentialsFirst)
{
    EXPECT_TRUE(settings.WriteSetting(u"A"_s, u"1"_s).ok());
    EXPECT_TRUE(settings.WriteSetting(u"PS"_s, u"old"_s).ok());
    // A, PS and B are written before the login, so the test can see where the credential lines go
    // and that the other keys survive.
    EXPECT_TRUE(settings.WriteSetting(u"B"_s, u"2"_s).ok());
    view.entries = {entry(u"demo"_s, u"demo"_s, true)};
    EXPECT_TRUE(flow.StartLogin(view));
    EXPECT_TRUE(session.state().loggedIn());
    // The demo user carries feature 2, and the port test sees bit 2 set in its userbase_feature.
    EXPECT_EQ(session.state().userFeature, 2);
    EXPECT_EQ(session.state().passwordDigest, u"fe9d483299598c8a8a7727714d57daa4"_s);
    EXPECT_EQ(view.userMessage, u"Üdvözlünk, demo!"_s);
    EXPECT_EQ(view.loggedIn, true);

    QFile file(settings.path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // USR and PS go to the top with the new digest in place of "old". The other keys follow in the
    // order B, A, and every line ends in CRLF.
    EXPECT_EQ(file.readAll(), "USR=demo\r\nPS=fe9d483299598c8a8a7727714d57daa4\r\nB=2\r\nA=1\r\n");
}

TEST_F(LoginFlowTest, NotRememberingRemovesTheStoredLinesAndKeepsTheRest)
{
    // Rewrite seeds the file with stored credentials and one unrelated key.
    EXPECT_TRUE(settings.Rewrite({}, {u"USR=demo"_s, u"PS=x"_s, u"GUI=7"_s}, {}).ok());
    view.entries = {entry(u"demo"_s, u"demo"_s, false)};
    EXPECT_TRUE(flow.StartLogin(view));
    QFile file(settings.path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Logging in without remember drops both credential lines and leaves only GUI=7.
    EXPECT_EQ(file.readAll(), "GUI=7\r\n");
}

TEST_F(LoginFlowTest, TheStoredDigestIsSentUnchanged)
{
    // The file holds a digest made by LoginSession::PasswordDigest, which readStoredCredentials
    // loads into the session.
    EXPECT_TRUE(settings.Rewrite({}, {u"USR=demo"_s, u"PS="_s + bq::LoginSession::PasswordDigest(u"demo"_s)}, {}).ok());
    session.readStoredCredentials();
    // The typed password is only asterisks with the third field set. The login can only succeed if
    // the stored digest is sent instead of a digest of these characters.
    view.entries = {{u"demo"_s, u"*************"_s, true, true}};
    EXPECT_TRUE(flow.StartLogin(view));
    EXPECT_TRUE(session.state().loggedIn());
}

TEST_F(LoginFlowTest, WrongPasswordShowsTheMessageAndAsksAgain)
{
    EXPECT_TRUE(settings.WriteSetting(u"GUI"_s, u"7"_s).ok());
    // The first entry fails and the second succeeds. The flow must show the dialog again after the
    // wrong-password message.
    view.entries = {entry(u"demo"_s, u"rossz"_s), entry(u"demo"_s, u"demo"_s)};
    EXPECT_TRUE(flow.StartLogin(view));
    EXPECT_EQ(view.dialogs, 2);
    // Exactly one message, for the single failed attempt.
    EXPECT_EQ(view.shownMessages, QStringList{bq::Messages().loginWrongCredentials});
}

TEST_F(LoginFlowTest, DisabledAccountAndCancelEndTheLogin)
{
    EXPECT_TRUE(settings.WriteSetting(u"GUI"_s, u"7"_s).ok());
    // A disabled account, which the port test sees as return code 3, ends the login after one
    // dialog instead of asking again.
    view.entries = {entry(u"letiltott"_s, u"letiltott"_s)};
    EXPECT_FALSE(flow.StartLogin(view));
    EXPECT_EQ(view.dialogs, 1);
    EXPECT_EQ(view.shownMessages, QStringList{bq::Messages().loginAccountDisabled});
    EXPECT_FALSE(view.ended) << "GUI is not 0";
}

TEST_F(LoginFlowTest, CancellingTheFirstLoginWithGuiZeroEndsTheProgram)
{
    // No GUI key is written here and the view has no entries, so the first dialog cancels, and
    // ending the program is expected.
    EXPECT_FALSE(flow.StartLogin(view));
    EXPECT_TRUE(view.ended);

    // After an earlier successful login of the run a cancel just closes the dialog.
    ScriptedLoginView again;
    again.entries = {entry(u"demo"_s, u"demo"_s)};
    ASSERT_TRUE(flow.StartLogin(again));
    ScriptedLoginView cancel;
    EXPECT_FALSE(flow.StartLogin(cancel));
    EXPECT_FALSE(cancel.ended);
}

TEST_F(LoginFlowTest, ANewerServiceVersionLeavesTheProgramLoggedOut)
{
    // 28 is above the 27 that getversions reports in the port test.
    ASSERT_TRUE(s_sim->setToolVersion(28));
    view.entries = {entry(u"demo"_s, u"demo"_s)};
    EXPECT_FALSE(flow.StartLogin(view));
    EXPECT_FALSE(session.state().loggedIn());
    // The digest is cleared as well, not only the logged-in state.
    EXPECT_TRUE(session.state().passwordDigest.isEmpty());
    EXPECT_EQ(view.loggedIn, false);
    // Exactly one box, the new-version notice, and not a greeting.
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages().first().text, bq::Messages().newVersionAvailable);
    EXPECT_EQ(ui.messages().first().caption, u"Figyelem!"_s);
}

TEST_F(LoginFlowTest, LogoutSaysGoodbyeAndKeepsTheDigest)
{
    view.entries = {entry(u"demo"_s, u"demo"_s)};
    ASSERT_TRUE(flow.StartLogin(view));
    // Logout follows a successful login, so a goodbye naming the user is expected.
    flow.Logout(view);
    EXPECT_FALSE(session.state().loggedIn());
    // The session keeps 2 as the last result after logging out.
    EXPECT_EQ(session.state().lastResult, 2);
    EXPECT_FALSE(session.state().passwordDigest.isEmpty());
    EXPECT_EQ(ui.messages().last().text, u"Viszontlátásra, demo!"_s);
    EXPECT_EQ(ui.messages().last().caption, u"Kijelentkezés"_s);
}

TEST(AdapterAddressTest, SixPairsInUpperCaseOrTheFallback)
{
    // Colon-separated pairs come back dash-separated and in upper case.
    EXPECT_EQ(bq::FormatAdapterAddress(u"00:1a:2b:3c:4d:5e"_s), u"00-1A-2B-3C-4D-5E"_s);
    EXPECT_EQ(bq::FormatAdapterAddress(u""_s), u"mac not found"_s);
    // Eight pairs are not accepted and give the fallback text; only six pairs are.
    EXPECT_EQ(bq::FormatAdapterAddress(u"00:00:00:00:00:00:00:e0"_s), u"mac not found"_s);
    const QString own = bq::AdapterAddressText();
    // The machine's own address is either the fallback or 17 characters: six pairs of two plus
    // five dashes.
    EXPECT_TRUE(own == u"mac not found"_s || own.size() == 17);
    // Seventeen bytes make 24 Base64 characters with one padding sign, and thirteen make 20 with
    // two. The expected sizes of 23 and 18 therefore mean the padding is left off.
    EXPECT_EQ(bq::EncodeBase64(QByteArray("00-1A-2B-3C-4D-5E")).size(), 23);
    EXPECT_EQ(bq::EncodeBase64(QByteArray("mac not found")).size(), 18);
}

} // namespace
