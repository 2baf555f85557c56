#pragma once

#include "service/LoginFlow.h"

class CliContext;

// The login without windows: the "dialog" takes --user/--password, else the remembered USR/PS,
// and is never shown twice (a refused login ends the command instead of asking again).
class CliLoginView final : public bq::LoginView {
public:
    CliLoginView(CliContext& context, bool remember);

    bool runLoginDialog(bq::LoginSession& session) override;
    void setUserMessage(const QString& text, const QString& caption) override;
    void showUserMessage(const QString& text) override;
    void setLoggedIn(bool loggedIn) override { (void)loggedIn; }
    void endProgram() override { }

    const QString& greeting() const { return m_greeting; }

private:
    CliContext& m_context;
    bool m_remember;
    bool m_asked = false;
    QString m_greeting;
};
