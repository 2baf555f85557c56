#pragma once

#include "core/Result.h"

#include <QString>

#include <functional>

namespace bq {

class MarlioServerPort;
class SettingsFile;

// The one login session of the running program, kept in memory only.
struct SessionState {
    int lastResult = 0; // 1 success, 2 wrong name or password, 3 disabled, 0 cancelled
    int userId = 0;     // 0: not logged in
    int userFeature = 0;
    QString returnText;
    QString userName;
    QString passwordDigest;
    QString storedUserName;
    QString storedDigest;
    bool loggedInThisRun = false;

    bool loggedIn() const { return userId != 0; }
};

// What the login dialog fills in: the user name, the password typed (ignored while the stored
// digest is still in use) and whether to remember the credentials.
struct LoginEntry {
    QString userName;
    QString password;
    bool useStoredDigest = false;
    bool remember = false;
};

// The login call, the remembered credentials in the settings file and logout. The dialog and
// the version gate around it are LoginFlow's.
class LoginSession final {
public:
    LoginSession(SettingsFile& settings, MarlioServerPort& port);

    SessionState& state() { return m_state; }
    const SessionState& state() const { return m_state; }

    // Reads USR and PS; a non-empty value replaces the stored one kept from earlier in the run.
    void readStoredCredentials();

    // The dialog's OK: calls the service and, on success, fills the session and rewrites the
    // settings file. Returns the service's return code; a failed call is an error.
    Result<int> login(const LoginEntry& entry);

    // Forgets the logged-in user; the digest and the stored values stay in memory.
    void logout();
    // Undoes a login that the service accepted but the version gate refused.
    void revokeLogin();

    // MD5 of the password's Windows-1250 bytes, lower-case hex.
    static QString PasswordDigest(const QString& password);

private:
    void rememberCredentials(bool remember);

    SettingsFile& m_settings;
    MarlioServerPort& m_port;
    SessionState m_state;
};

} // namespace bq
