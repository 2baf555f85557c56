/*
 * Shows a non-blocking progress dialog of a fixed 400 by 90 pixels with a label and a bar. begin
 * shows it and sets the range, setPosition moves the bar, and finish puts back the default caption
 * and closes it.
 */
#include "core/ui/TForm3.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>

using namespace Qt::StringLiterals;

namespace {
const auto kDefaultLabel = u"Folyamatban..."_s;
}

TForm3::TForm3(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"TForm3"_s);
    setWindowTitle(u"Művelet állapota"_s);
    setFixedSize(400, 90);
    Label1 = new QLabel(kDefaultLabel, this);
    Label1->setObjectName(u"Label1"_s);
    Label1->setGeometry(16, 12, 368, 20);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(u"ProgressBar1"_s);
    ProgressBar1->setGeometry(16, 44, 368, 22);
}

void TForm3::begin(const QString& label, int total)
{
    Label1->setText(label.isEmpty() ? kDefaultLabel : label);
    // A total of 0 or less still gives a range of 0 to 1, so the bar never turns endless.
    ProgressBar1->setRange(0, qMax(total, 1));
    ProgressBar1->setValue(0);
    setModal(false);
    show();
    repaint();
    // Lets the window paint before the caller's work continues, without handling clicks or keys.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TForm3::setLabel(const QString& label)
{
    Label1->setText(label);
    Label1->repaint();
}

void TForm3::setPosition(int position)
{
    ProgressBar1->setValue(position);
    // Repainting on every item of a long run costs more than the run; a visible step is enough.
    const int step = qMax(1, ProgressBar1->maximum() / 200);
    if (position % step == 0 || position == ProgressBar1->maximum())
        ProgressBar1->repaint();
}

void TForm3::finish()
{
    Label1->setText(kDefaultLabel);
    close();
}
