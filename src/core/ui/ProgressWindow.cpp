#include "core/ui/ProgressWindow.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>

using namespace Qt::StringLiterals;

namespace {
const auto kDefaultLabel = u"Folyamatban..."_s;
}

ProgressWindow::ProgressWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"TForm3"_s);
    setWindowTitle(u"Művelet állapota"_s);
    setFixedSize(400, 90);
    statusLabel = new QLabel(kDefaultLabel, this);
    statusLabel->setObjectName(u"Label1"_s);
    statusLabel->setGeometry(16, 12, 368, 20);
    progressBar = new QProgressBar(this);
    progressBar->setObjectName(u"ProgressBar1"_s);
    progressBar->setGeometry(16, 44, 368, 22);
}

void ProgressWindow::begin(const QString& label, int total)
{
    statusLabel->setText(label.isEmpty() ? kDefaultLabel : label);
    progressBar->setRange(0, qMax(total, 1));
    progressBar->setValue(0);
    setModal(false);
    show();
    repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void ProgressWindow::setLabel(const QString& label)
{
    statusLabel->setText(label);
    statusLabel->repaint();
}

void ProgressWindow::setPosition(int position)
{
    progressBar->setValue(position);
    // Repainting on every item of a long run costs more than the run; a visible step is enough.
    const int step = qMax(1, progressBar->maximum() / 200);
    if (position % step == 0 || position == progressBar->maximum())
        progressBar->repaint();
}

void ProgressWindow::finish()
{
    statusLabel->setText(kDefaultLabel);
    close();
}
