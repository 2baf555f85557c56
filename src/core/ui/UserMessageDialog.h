#pragma once

#include <QDialog>

#include <memory>

class QFrame;
class QPlainTextEdit;
class QPushButton;

namespace Ui {
class UserMessageDialog;
}

// The user-message window: a read-only text in a frame and an OK button. It shows the text
// put into SharedMessage() when it is shown; Enter closes it with OK, Esc with cancel.
class UserMessageDialog final : public QDialog {
    Q_OBJECT

public:
    explicit UserMessageDialog(QWidget* parent = nullptr);
    ~UserMessageDialog() override;

    // The shared message variable the callers fill before showing the window.
    static QString& SharedMessage();

    // Shows `text` without blocking, the OK button hidden and the text widened (start-up, refresh).
    void showBusy(const QString& text, const QString& caption = QString());
    // Back to the normal layout (OK visible, text box 220, frame 225 pixels) and closed.
    void restoreAndClose();

    QPlainTextEdit* messageText;
    QFrame* messageFrame;
    QPushButton* okButton;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setTextWidth(int memoWidth, int frameWidth);

    std::unique_ptr<Ui::UserMessageDialog> m_form;
    QString m_normalCaption;
};
