#include "core/ui/UserMessageDialog.h"

#include <QApplication>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

UserMessageDialog::UserMessageDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"TOKRightDlg"_s);
    setWindowTitle(u"Felhasználói üzenet"_s);
    setFixedSize(330, 160);

    messageFrame = new QFrame(this);
    messageFrame->setObjectName(u"Bevel1"_s);
    messageFrame->setFrameShape(QFrame::Box);
    messageFrame->setFrameShadow(QFrame::Sunken);

    messageText = new QPlainTextEdit(this);
    messageText->setObjectName(u"Memo1"_s);
    messageText->setReadOnly(true);
    messageText->setFrameShape(QFrame::NoFrame);

    okButton = new QPushButton(u"OK"_s, this);
    okButton->setObjectName(u"OKBtn"_s);
    okButton->setDefault(true);
    okButton->setGeometry(250, 120, 75, 25);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);

    setTextWidth(220, 225);
}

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
    setWindowTitle(u"Felhasználói üzenet"_s);
    close();
}
