#include "service/ui/LoginDialog.h"

#include "core/MessageTable.h"
#include "core/UserInteraction.h"
#include "service/LoginSession.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {
const auto kPasswordMask = u"*************"_s;
}

LoginDialog::LoginDialog(QWidget* parent) : QDialog(parent)
{
    buildControls();
}

LoginDialog::LoginDialog(bq::LoginSession& session, bq::UserInteraction& ui, QWidget* parent)
    : QDialog(parent), m_session(&session), m_ui(&ui)
{
    buildControls();
}

void LoginDialog::buildControls()
{
    setObjectName(u"TPasswordDlg"_s);
    setWindowTitle(u"Belépés"_s);
    setFixedSize(290, 160);

    userNameLabel = new QLabel(this);
    userNameLabel->setObjectName(u"Label2"_s);
    userNameLabel->setGeometry(12, 14, 110, 20);
    userNameEdit = new QLineEdit(this);
    userNameEdit->setObjectName(u"UserName"_s);
    userNameEdit->setGeometry(125, 12, 150, 24);
    passwordLabel = new QLabel(this);
    passwordLabel->setObjectName(u"Label1"_s);
    passwordLabel->setGeometry(12, 48, 110, 20);
    passwordEdit = new QLineEdit(this);
    passwordEdit->setObjectName(u"Password"_s);
    passwordEdit->setEchoMode(QLineEdit::Password);
    passwordEdit->setStyleSheet(u"lineedit-password-character: 42;"_s); // "*" for each character
    passwordEdit->setGeometry(125, 46, 150, 24);
    rememberCheck = new QCheckBox(this);
    rememberCheck->setObjectName(u"CheckBox1"_s);
    rememberCheck->setGeometry(125, 80, 150, 22);
    okButton = new QPushButton(u"OK"_s, this);
    okButton->setObjectName(u"OKBtn"_s);
    okButton->setDefault(true);
    okButton->setGeometry(110, 118, 80, 28);
    cancelButton = new QPushButton(this);
    cancelButton->setObjectName(u"CancelBtn"_s);
    cancelButton->setGeometry(196, 118, 80, 28);

    connect(userNameEdit, &QLineEdit::textChanged, this, &LoginDialog::userNameChanged);
    connect(passwordEdit, &QLineEdit::textChanged, this, &LoginDialog::passwordTouched);
    passwordEdit->installEventFilter(this);
    connect(okButton, &QPushButton::clicked, this, &LoginDialog::logIn);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void LoginDialog::showEvent(QShowEvent* event)
{
    prepareForShow();
    QDialog::showEvent(event);
}

bool LoginDialog::eventFilter(QObject* watched, QEvent* event)
{
    // A click into the password field or moving into it counts like a change of it.
    if (watched == passwordEdit && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::FocusIn))
        passwordTouched();
    return QDialog::eventFilter(watched, event);
}

void LoginDialog::prepareForShow()
{
    const bq::MessageTable& texts = bq::Messages();
    userNameLabel->setText(texts.userNameLabel);
    passwordLabel->setText(texts.passwordLabel);
    rememberCheck->setText(texts.loginRememberPassword);
    cancelButton->setText(texts.cancelButtonLogin);
    if (!m_session)
        return;
    const bq::SessionState& state = m_session->state();
    rememberCheck->setChecked(!state.storedUserName.isEmpty() && !state.storedDigest.isEmpty());
    if (!state.storedUserName.isEmpty())
        userNameEdit->setText(state.storedUserName);
    if (!state.storedDigest.isEmpty())
        passwordEdit->setText(kPasswordMask);
}

void LoginDialog::passwordTouched()
{
    ++m_passwordCalls;
    if (m_passwordCalls < 2 || passwordEdit->text() != kPasswordMask || !m_session)
        return;
    m_session->state().storedDigest.clear();
    passwordEdit->clear();
}

void LoginDialog::userNameChanged()
{
    ++m_userNameCalls;
    if (m_userNameCalls >= 2 && m_session)
        m_session->state().storedUserName.clear();
}

void LoginDialog::logIn()
{
    if (!m_session)
        return;
    bq::LoginEntry entry;
    entry.userName = userNameEdit->text();
    entry.password = passwordEdit->text();
    entry.useStoredDigest = !m_session->state().storedDigest.isEmpty();
    entry.remember = rememberCheck->isChecked();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bq::Result<int> code = m_session->login(entry);
    QApplication::restoreOverrideCursor();
    if (!code) {
        // The call itself failed: the login does not complete and the reason is shown.
        m_session->state().lastResult = -1;
        if (m_ui)
            m_ui->error(code.errorText());
        done(Aborted);
        return;
    }
    done(*code == 1 ? QDialog::Accepted : Aborted);
}
