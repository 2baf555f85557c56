/*
 * Runs the login dialog in a loop, rereading the stored credentials each round and turning the
 * session's lastResult into a message, a retry or the end of the program. A successful login goes
 * through the refresh and the version gate, which either confirms it in the view or revokes it.
 * Logout greets the user by name, clears the session and switches the view to logged out.
 */
#include "service/LoginFlow.h"

#include "core/AppVersion.h"
#include "core/MessageTable.h"
#include "core/SettingsFile.h"
#include "core/UserInteraction.h"
#include "service/LoginSession.h"

using namespace Qt::StringLiterals;

namespace bq {

LoginFlow::LoginFlow(LoginSession& session, SettingsFile& settings, UserInteraction& ui, Refresh afterLoginRefresh)
    : m_session(session), m_settings(settings), m_ui(ui), m_refresh(std::move(afterLoginRefresh))
{
}

QString LoginFlow::LoggedInTitle()
{
    return u"BrontalQor [Bejelentkezve]"_s;
}

QString LoginFlow::LoggedOutTitle()
{
    return u"BrontalQor [Kijelentkezve]"_s;
}

bool LoginFlow::StartLogin(LoginView& view)
{
    SessionState& state = m_session.state();
    // Only code 2 (wrong name or password) repeats the loop, after its message has been shown;
    // every other code returns.
    while (true) {
        m_session.readStoredCredentials();
        view.setUserMessage(QString(), Messages().loginCaption);
        QString message;
        const bool closedByLogin = view.runLoginDialog(m_session);
        // A cancel overwrites the code left by the last OK, so cancelling after a wrong password
        // ends the loop instead of repeating it.
        if (!closedByLogin)
            state.lastResult = 0; // cancelled
        if (closedByLogin && state.lastResult == 1) {
            state.loggedInThisRun = true;
            return passVersionGate(view);
        }
        if (state.lastResult == 2)
            message = Messages().loginWrongCredentials;
        else if (state.lastResult == 3)
            message = Messages().loginAccountDisabled;
        else if (state.lastResult == 0 && m_settings.ReadNumber(u"GUI"_s, 0) == 0 && !state.loggedInThisRun)
            view.endProgram();
        if (!message.isEmpty())
            view.showUserMessage(message);
        if (state.lastResult != 2)
            return false;
    }
}

bool LoginFlow::passVersionGate(LoginView& view)
{
    m_ui.setBusy(true);
    const Result<qint32> refreshed = m_refresh();
    m_ui.setBusy(false);
    if (!refreshed) {
        // Without the version record the gate cannot pass: stay logged out and say why.
        m_ui.error(refreshed.errorText());
        m_session.revokeLogin();
        view.setLoggedIn(false);
        return false;
    }
    // Only an exact match passes; a newer or an older announced number alike shows the new-version
    // notice and revokes the login.
    if (*refreshed == ToolVersionNumber) {
        view.setLoggedIn(true);
        view.setUserMessage(Messages().welcomeUserPrefix + m_session.state().userName + u'!',
                            Messages().welcomeGreeting);
        return true;
    }
    m_ui.showMessage({UserInteraction::Icon::None, u"Figyelem!"_s, Messages().newVersionAvailable, {u"Ok"_s}});
    m_session.revokeLogin();
    view.setLoggedIn(false);
    return false;
}

void LoginFlow::Logout(LoginView& view)
{
    // The farewell text is built before logout() clears userName.
    m_ui.showMessage({UserInteraction::Icon::None,
                      u"Kijelentkezés"_s,
                      u"Viszontlátásra, "_s + m_session.state().userName + u'!',
                      {u"Ok"_s}});
    m_session.logout();
    view.setLoggedIn(false);
}

} // namespace bq
