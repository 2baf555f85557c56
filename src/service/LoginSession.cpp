/*
 * Keeps the in-memory SessionState and ties it to the dologin call and to the USR and PS entries
 * of the settings file. login() picks a digest, sends it along with the encoded adapter address,
 * and on return code 1 fills the session and rewrites or drops the remembered credentials.
 * logout() and revokeLogin() clear the user in two different ways.
 */
#include "service/LoginSession.h"

#include "core/Cp1250.h"
#include "core/SettingsFile.h"
#include "core/TextHelpers.h"
#include "service/AdapterAddress.h"
#include "service/MarlioServerPort.h"

using namespace Qt::StringLiterals;

namespace bq {

namespace {
const auto kUserKey = u"USR"_s;
const auto kDigestKey = u"PS"_s;
} // namespace

LoginSession::LoginSession(SettingsFile& settings, MarlioServerPort& port) : m_settings(settings), m_port(port) { }

QString LoginSession::PasswordDigest(const QString& password)
{
    // The same digest is sent to the service and, when the user asks to be remembered, kept under
    // PS.
    return Md5Hex(Cp1250::encode(password));
}

void LoginSession::readStoredCredentials()
{
    const QString user = m_settings.ReadSetting(kUserKey);
    // Empty entries never erase a value kept from earlier in the run.
    if (!user.isEmpty())
        m_state.storedUserName = user;
    const QString digest = m_settings.ReadSetting(kDigestKey);
    if (!digest.isEmpty())
        m_state.storedDigest = digest;
}

Result<int> LoginSession::login(const LoginEntry& entry)
{
    // The stored digest is used only when the entry asks for it and one is present; otherwise the
    // typed password is hashed, even an empty one.
    const QString digest = entry.useStoredDigest && !m_state.storedDigest.isEmpty() ? m_state.storedDigest
                                                                                    : PasswordDigest(entry.password);
    const QString note = EncodeBase64(AdapterAddressText().toLatin1());
    Result<DologinAnswer> answer = m_port.dologin(entry.userName, digest, note);
    // A failed call leaves lastResult and every other field as they were.
    if (!answer)
        return answer.error();
    // lastResult takes every code the service returns, but the user fields are filled only on 1.
    m_state.lastResult = answer->returncode;
    if (answer->returncode == 1) {
        m_state.userId = answer->userbase_id;
        m_state.userFeature = answer->userbase_feature;
        m_state.returnText = answer->returntext;
        m_state.userName = entry.userName;
        m_state.passwordDigest = digest;
        rememberCredentials(entry.remember);
    }
    return answer->returncode;
}

void LoginSession::rememberCredentials(bool remember)
{
    // The login itself has succeeded; credentials that cannot be kept are asked again next time.
    if (remember)
        static_cast<void>(
            m_settings.Rewrite({kUserKey, kDigestKey},
                               {kUserKey + u'=' + m_state.userName, kDigestKey + u'=' + m_state.passwordDigest}, {}));
    else
        static_cast<void>(m_settings.Rewrite({kUserKey, kDigestKey}, {}, {}));
}

void LoginSession::logout()
{
    // Setting 2 here, with passwordDigest kept, differs from revokeLogin, which clears the digest
    // and leaves lastResult alone.
    m_state.lastResult = 2;
    m_state.userId = 0;
    m_state.userFeature = 0;
    m_state.returnText.clear();
    m_state.userName.clear();
}

void LoginSession::revokeLogin()
{
    m_state.userId = 0;
    m_state.userFeature = 0;
    m_state.returnText.clear();
    m_state.userName.clear();
    m_state.passwordDigest.clear();
}

} // namespace bq
