/*
 * Answers the login flow's dialog from --user/--password or the remembered name and digest. It
 * prints the flow's messages to standard error and keeps only the welcome greeting text.
 */
#include "cli/CliLoginView.h"

#include "cli/CliContext.h"
#include "core/MessageTable.h"
#include "service/LoginSession.h"

CliLoginView::CliLoginView(CliContext& context, bool remember) : m_context(context), m_remember(remember) { }

bool CliLoginView::runLoginDialog(bq::LoginSession& session)
{
    bq::SessionState& state = session.state();
    bq::LoginEntry entry;
    entry.userName = m_context.user.isEmpty() ? state.storedUserName : m_context.user;
    entry.password = m_context.password;
    // The stored digest stands in for the password only when no password was given and the name is
    // the remembered one.
    entry.useStoredDigest = m_context.password.isEmpty() && entry.userName == state.storedUserName;
    // Like the dialog, whose box starts ticked when both values are remembered.
    entry.remember = m_remember || (entry.useStoredDigest && !state.storedDigest.isEmpty());
    if (m_asked || entry.userName.isEmpty() || (entry.password.isEmpty() && !entry.useStoredDigest)) {
        if (!m_asked)
            m_context.err << "Adja meg a felhasználónevet és a jelszót (--user, --password)." << Qt::endl;
        return false;
    }
    // Set before logging in, so the flow's next call to the dialog returns false and a refused
    // login ends the command.
    m_asked = true;
    const bq::Result<int> code = session.login(entry);
    if (!code) {
        // The call itself failed: the login ends without asking again.
        state.lastResult = -1;
        m_context.err << code.errorText() << Qt::endl;
    }
    return true;
}

void CliLoginView::setUserMessage(const QString& text, const QString& caption)
{
    if (caption == bq::Messages().welcomeGreeting)
        m_greeting = text;
}

void CliLoginView::showUserMessage(const QString& text)
{
    m_context.err << text << Qt::endl;
}
