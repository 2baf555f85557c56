#pragma once

#include <QDialog>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Ui {
class LoginDialog;
}

namespace bq {
class LoginSession;
class UserInteraction;
} // namespace bq

// The login dialog. A new one is made for every login; OK runs the login call and closes the
// dialog with OK when the service accepted it, otherwise as aborted.
class LoginDialog final : public QDialog {
    Q_OBJECT

public:
    explicit LoginDialog(QWidget* parent = nullptr);
    // The dialog of one login of `session`; failures of the call itself go to `ui`.
    LoginDialog(bq::LoginSession& session, bq::UserInteraction& ui, QWidget* parent = nullptr);
    ~LoginDialog() override;

    void prepareForShow();
    void passwordTouched();
    void userNameChanged();
    void logIn();

    QLabel* userNameLabel;
    QLineEdit* userNameEdit;
    QLabel* passwordLabel;
    QLineEdit* passwordEdit;
    QCheckBox* rememberCheck;
    QPushButton* okButton;
    QPushButton* cancelButton;

    // The dialog closes with this code when the service refused the login.
    static constexpr int Aborted = 3;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setUpForm();

    std::unique_ptr<Ui::LoginDialog> m_form;
    bq::LoginSession* m_session = nullptr;
    bq::UserInteraction* m_ui = nullptr;
    int m_passwordCalls = 0;
    int m_userNameCalls = 0;
};
