/*
 * Builds the login form in code, fills it from the session's stored user name and password digest,
 * and sends the login on OK. Edits are counted so that the values the form itself loads do not
 * clear what was stored, while a real user change does. OK closes the dialog as Accepted only when
 * the service answered 1; any other answer, or a failing call, closes it with Aborted.
 */
#include "service/ui/TPasswordDlg.h"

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
// Shown instead of a stored password; the real password is never in the form, only its digest in
// the session.
const auto kPasswordMask = u"*************"_s;
}

TPasswordDlg::TPasswordDlg(QWidget* parent) : QDialog(parent)
{
    buildControls();
}

TPasswordDlg::TPasswordDlg(bq::LoginSession& session, bq::UserInteraction& ui, QWidget* parent)
    : QDialog(parent), m_session(&session), m_ui(&ui)
{
    buildControls();
}

void TPasswordDlg::buildControls()
{
    setObjectName(u"TPasswordDlg"_s);
    setWindowTitle(u"Belépés"_s);
    setFixedSize(290, 160);

    Label2 = new QLabel(this);
    Label2->setObjectName(u"Label2"_s);
    Label2->setGeometry(12, 14, 110, 20);
    UserName = new QLineEdit(this);
    UserName->setObjectName(u"UserName"_s);
    UserName->setGeometry(125, 12, 150, 24);
    Label1 = new QLabel(this);
    Label1->setObjectName(u"Label1"_s);
    Label1->setGeometry(12, 48, 110, 20);
    Password = new QLineEdit(this);
    Password->setObjectName(u"Password"_s);
    Password->setEchoMode(QLineEdit::Password);
    Password->setStyleSheet(u"lineedit-password-character: 42;"_s); // "*" for each character
    Password->setGeometry(125, 46, 150, 24);
    CheckBox1 = new QCheckBox(this);
    CheckBox1->setObjectName(u"CheckBox1"_s);
    CheckBox1->setGeometry(125, 80, 150, 22);
    OKBtn = new QPushButton(u"OK"_s, this);
    OKBtn->setObjectName(u"OKBtn"_s);
    OKBtn->setDefault(true);
    OKBtn->setGeometry(110, 118, 80, 28);
    CancelBtn = new QPushButton(this);
    CancelBtn->setObjectName(u"CancelBtn"_s);
    CancelBtn->setGeometry(196, 118, 80, 28);

    connect(UserName, &QLineEdit::textChanged, this, &TPasswordDlg::UserNameChange);
    connect(Password, &QLineEdit::textChanged, this, &TPasswordDlg::PasswordClick);
    Password->installEventFilter(this);
    connect(OKBtn, &QPushButton::clicked, this, &TPasswordDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TPasswordDlg::showEvent(QShowEvent* event)
{
    // Texts and stored values are filled on each show, before the dialog becomes visible.
    FormShow();
    QDialog::showEvent(event);
}

bool TPasswordDlg::eventFilter(QObject* watched, QEvent* event)
{
    // A click into the password field or moving into it counts like a change of it.
    if (watched == Password && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::FocusIn))
        PasswordClick();
    return QDialog::eventFilter(watched, event);
}

void TPasswordDlg::FormShow()
{
    const bq::MessageTable& texts = bq::Messages();
    Label2->setText(texts.userNameLabel);
    Label1->setText(texts.passwordLabel);
    CheckBox1->setText(texts.loginRememberPassword);
    CancelBtn->setText(texts.cancelButtonLogin);
    if (!m_session)
        return;
    const bq::SessionState& state = m_session->state();
    // Remember is ticked only when both a user name and a digest are stored.
    CheckBox1->setChecked(!state.storedUserName.isEmpty() && !state.storedDigest.isEmpty());
    if (!state.storedUserName.isEmpty())
        UserName->setText(state.storedUserName);
    if (!state.storedDigest.isEmpty())
        Password->setText(kPasswordMask);
}

void TPasswordDlg::PasswordClick()
{
    ++m_passwordCalls;
    // The first call is the mask being loaded; from the second on, a click, focus or change while
    // the mask is still there clears the stored digest and empties the field so a real password
    // can be typed.
    if (m_passwordCalls < 2 || Password->text() != kPasswordMask || !m_session)
        return;
    m_session->state().storedDigest.clear();
    Password->clear();
}

void TPasswordDlg::UserNameChange()
{
    ++m_userNameCalls;
    // Once a name has been loaded, the next change makes the stored name invalid; when none was
    // stored there is nothing to clear.
    if (m_userNameCalls >= 2 && m_session)
        m_session->state().storedUserName.clear();
}

void TPasswordDlg::OKBtnClick()
{
    if (!m_session)
        return;
    bq::LoginEntry entry;
    entry.userName = UserName->text();
    entry.password = Password->text();
    // With a digest still stored, the password field holds only the mask, so the session is told
    // to log in with the digest.
    entry.useStoredDigest = !m_session->state().storedDigest.isEmpty();
    entry.remember = CheckBox1->isChecked();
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
    // Example: a service answer of 1 gives Accepted; 0 or any other number gives Aborted.
    done(*code == 1 ? QDialog::Accepted : Aborted);
}
