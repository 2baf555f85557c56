/*
 * Shows a read-only message in a framed text box with an OK button; the text comes from a static
 * string shared by all instances and is copied in each time the dialog is shown. showBusy shows
 * the dialog without blocking, with OK hidden and the text widened. restoreAndClose brings back
 * the normal layout and caption.
 */
#include "core/ui/TOKRightDlg.h"

#include <QApplication>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

TOKRightDlg::TOKRightDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"TOKRightDlg"_s);
    setWindowTitle(u"Felhasználói üzenet"_s);
    setFixedSize(330, 160);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(u"Bevel1"_s);
    Bevel1->setFrameShape(QFrame::Box);
    Bevel1->setFrameShadow(QFrame::Sunken);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(u"Memo1"_s);
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);

    OKBtn = new QPushButton(u"OK"_s, this);
    OKBtn->setObjectName(u"OKBtn"_s);
    OKBtn->setDefault(true);
    OKBtn->setGeometry(250, 120, 75, 25);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

    setTextWidth(220, 225);
}

QString& TOKRightDlg::SharedMessage()
{
    static QString message;
    return message;
}

void TOKRightDlg::setTextWidth(int memoWidth, int frameWidth)
{
    Bevel1->setGeometry(8, 8, frameWidth, 105);
    Memo1->setGeometry(10, 10, memoWidth, 101);
}

void TOKRightDlg::showEvent(QShowEvent* event)
{
    Memo1->setPlainText(SharedMessage());
    QDialog::showEvent(event);
}

void TOKRightDlg::showBusy(const QString& text, const QString& caption)
{
    // The shared string is set too, because showEvent fills the text box from it and would
    // otherwise show an older message.
    SharedMessage() = text;
    if (!caption.isEmpty())
        setWindowTitle(caption);
    OKBtn->hide();
    setTextWidth(290, 295);
    setModal(false);
    show();
    Memo1->setPlainText(text);
    repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TOKRightDlg::restoreAndClose()
{
    OKBtn->show();
    setTextWidth(220, 225);
    setWindowTitle(u"Felhasználói üzenet"_s);
    close();
}
