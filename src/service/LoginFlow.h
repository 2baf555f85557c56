#pragma once

#include "core/Result.h"

#include <QString>

#include <functional>

namespace bq {

class LoginSession;
class SettingsFile;
class UserInteraction;

// What the login needs from the windows (or from the command line).
class LoginView {
public:
    virtual ~LoginView() = default;
    // Shows the login dialog and waits; its OK runs LoginSession::login. False when the user
    // cancelled it (the last result then becomes 0).
    virtual bool runLoginDialog(LoginSession& session) = 0;
    // The shared user-message window: its text and caption, and showing it with its OK button.
    virtual void setUserMessage(const QString& text, const QString& caption) = 0;
    virtual void showUserMessage(const QString& text) = 0;
    // Menu entries and the main window's title for the logged-in or logged-out state.
    virtual void setLoggedIn(bool loggedIn) = 0;
    // Tells the program to end once the current handler has finished.
    virtual void endProgram() = 0;
};

// The whole login: the dialog until a code other than "wrong name or password", the refresh
// after login and the program-version gate; and logout.
class LoginFlow final {
public:
    // The refresh after a login; answers the program version the marketplace announces.
    using Refresh = std::function<Result<qint32>()>;

    LoginFlow(LoginSession& session, SettingsFile& settings, UserInteraction& ui, Refresh afterLoginRefresh);

    // Runs one complete login; true when the user is logged in afterwards.
    bool StartLogin(LoginView& view);
    void Logout(LoginView& view);

    static QString LoggedInTitle();
    static QString LoggedOutTitle();

private:
    bool passVersionGate(LoginView& view);

    LoginSession& m_session;
    SettingsFile& m_settings;
    UserInteraction& m_ui;
    Refresh m_refresh;
};

} // namespace bq
