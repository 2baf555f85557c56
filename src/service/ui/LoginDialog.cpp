/*
 * Shows a login form over a LoginSession. When shown, it fills the labels from the message table
 * and, from the session state, the stored user name and a mask for a stored password digest.
 * Editing the name, or touching the masked password after those first fills, clears the stored
 * value. OK runs the session's login under a wait cursor and closes the dialog with its outcome.
 * Without a session the form only shows and never logs in.
 */
#include "service/ui/LoginDialog.h"

#include "core/MessageTable.h"
#include "core/UserInteraction.h"
#include "service/LoginSession.h"
#include "ui_LoginDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {
// Written into the password field when a digest is stored; passwordTouched compares the field with
// it to tell the untouched mask from typed text.
const auto kPasswordMask = u"*************"_s;
}

LoginDialog::LoginDialog(QWidget* parent) : QDialog(parent), m_form(std::make_unique<Ui::LoginDialog>())
{
    setUpForm();
}

LoginDialog::LoginDialog(bq::LoginSession& session, bq::UserInteraction& ui, QWidget* parent)
    : QDialog(parent), m_form(std::make_unique<Ui::LoginDialog>()), m_session(&session), m_ui(&ui)
{
    setUpForm();
}

LoginDialog::~LoginDialog() = default;

void LoginDialog::setUpForm()
{
    m_form->setupUi(this);
    userNameLabel = m_form->Label2;
    userNameEdit = m_form->UserName;
    passwordLabel = m_form->Label1;
    passwordEdit = m_form->Password;
    rememberCheck = m_form->CheckBox1;
    okButton = m_form->OKBtn;
    cancelButton = m_form->CancelBtn;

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
    okButton->setEnabled(!userNameEdit->text().trimmed().isEmpty());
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
    // The first call is passed over: with a stored digest, it is the one raised when
    // prepareForShow writes the mask. After that, a click into the field still showing the mask
    // clears the digest and the field, so the user types a new password.
    if (m_passwordCalls < 2 || passwordEdit->text() != kPasswordMask || !m_session)
        return;
    m_session->state().storedDigest.clear();
    passwordEdit->clear();
}

void LoginDialog::userNameChanged()
{
    // An empty name is never sent: OK waits for one.
    okButton->setEnabled(!userNameEdit->text().trimmed().isEmpty());
    ++m_userNameCalls;
    // The first change is skipped because prepareForShow setting the stored name raises it; any
    // later edit drops the stored name.
    if (m_userNameCalls >= 2 && m_session)
        m_session->state().storedUserName.clear();
}

void LoginDialog::logIn()
{
    if (!m_session || userNameEdit->text().trimmed().isEmpty())
        return;
    bq::LoginEntry entry;
    entry.userName = userNameEdit->text();
    entry.password = passwordEdit->text();
    // The digest is still stored only while passwordTouched has not cleared it, so the session is
    // told to log in with it.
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
    // Only a result of 1 accepts the dialog; any other code closes it as Aborted.
    done(*code == 1 ? QDialog::Accepted : Aborted);
}
