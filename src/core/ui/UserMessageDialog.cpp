/*
 * Shows a read-only message from the generated form in a framed text box with an OK button; the
 * text comes from a static string shared by every instance and is copied in on each showing.
 * showBusy shows the dialog without blocking, with OK hidden and the text widened. restoreAndClose
 * brings back the normal layout and the form's own caption.
 */
#include "core/ui/UserMessageDialog.h"

#include "ui_UserMessageDialog.h"

#include <QApplication>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>

UserMessageDialog::UserMessageDialog(QWidget* parent)
    : QDialog(parent), m_form(std::make_unique<Ui::UserMessageDialog>())
{
    m_form->setupUi(this);
    messageText = m_form->Memo1;
    messageFrame = m_form->Bevel1;
    okButton = m_form->OKBtn;
    m_normalCaption = windowTitle();
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
}

UserMessageDialog::~UserMessageDialog() = default;

QString& UserMessageDialog::SharedMessage()
{
    static QString message;
    return message;
}

void UserMessageDialog::setTextWidth(int memoWidth, int frameWidth)
{
    messageFrame->setGeometry(8, 8, frameWidth, 105);
    messageText->setGeometry(10, 10, memoWidth, 101);
}

void UserMessageDialog::showEvent(QShowEvent* event)
{
    messageText->setPlainText(SharedMessage());
    QDialog::showEvent(event);
}

void UserMessageDialog::showBusy(const QString& text, const QString& caption)
{
    // Set before showing, because showEvent replaces the text box's content with the shared
    // string.
    SharedMessage() = text;
    if (!caption.isEmpty())
        setWindowTitle(caption);
    okButton->hide();
    setTextWidth(290, 295);
    setModal(false);
    show();
    messageText->setPlainText(text);
    repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void UserMessageDialog::restoreAndClose()
{
    okButton->show();
    setTextWidth(220, 225);
    setWindowTitle(m_normalCaption);
    close();
}
