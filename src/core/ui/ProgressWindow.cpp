#include "core/ui/ProgressWindow.h"

#include "ui_ProgressWindow.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>

ProgressWindow::ProgressWindow(QWidget* parent) : QDialog(parent), m_form(std::make_unique<Ui::ProgressWindow>())
{
    m_form->setupUi(this);
    statusLabel = m_form->Label1;
    progressBar = m_form->ProgressBar1;
    m_idleLabel = statusLabel->text();
}

ProgressWindow::~ProgressWindow() = default;

void ProgressWindow::begin(const QString& label, int total)
{
    statusLabel->setText(label.isEmpty() ? m_idleLabel : label);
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
    statusLabel->setText(m_idleLabel);
    close();
}
