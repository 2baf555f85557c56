/*
 * Drives one progress dialog in two modes that share its label and bar: a run (begin, setPosition,
 * finish) and a wait on the service (beginWait, endWait). A wait opened over a visible run keeps
 * the run's label and bar. A wait opened alone shows its own label and an endless bar. During a
 * wait the window grows to show the cancel button and becomes application-modal, and endWait
 * closes the window only when the wait opened it.
 */
#include "core/ui/ProgressWindow.h"

#include "ui_ProgressWindow.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

ProgressWindow::ProgressWindow(QWidget* parent) : QDialog(parent), m_form(std::make_unique<Ui::ProgressWindow>())
{
    m_form->setupUi(this);
    statusLabel = m_form->Label1;
    progressBar = m_form->ProgressBar1;
    cancelButton = m_form->cancelButton;
    // The cancel button appears only during a wait; the form's label text and size are kept so the
    // window can return to them afterwards.
    cancelButton->hide();
    m_idleLabel = statusLabel->text();
    m_runSize = size();
    connect(cancelButton, &QPushButton::clicked, this, [this] {
        cancelButton->setEnabled(false); // one press ends the call; the answer closes the wait
        if (m_cancel)
            m_cancel();
    });
}

ProgressWindow::~ProgressWindow() = default;

void ProgressWindow::begin(const QString& label, int total)
{
    statusLabel->setText(label.isEmpty() ? m_idleLabel : label);
    // A total of 0 or less still gives the range 0 to 1, because a 0 to 0 range would make the bar
    // move without end.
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

void ProgressWindow::beginWait(const QString& label, std::function<void()> cancel)
{
    m_cancel = std::move(cancel);
    // A second call during a wait only replaces the cancel call.
    if (m_waitingOverRun)
        return;
    m_waitingOverRun = isVisible();
    if (!*m_waitingOverRun) {
        statusLabel->setText(label);
        progressBar->setRange(0, 0);
    }
    const int buttonRoom = cancelButton->height() + 8;
    setFixedSize(m_runSize.width(), m_runSize.height() + buttonRoom);
    cancelButton->setEnabled(true);
    cancelButton->show();
    setModality(Qt::ApplicationModal);
    cancelButton->setFocus();
}

void ProgressWindow::endWait()
{
    if (!m_waitingOverRun)
        return;
    const bool overRun = *m_waitingOverRun;
    m_waitingOverRun.reset();
    m_cancel = nullptr;
    cancelButton->hide();
    setFixedSize(m_runSize);
    if (overRun) {
        setModality(Qt::NonModal);
        return;
    }
    progressBar->setRange(0, 1);
    finish();
}

void ProgressWindow::reject()
{
    if (!isWaiting()) {
        QDialog::reject();
        return;
    }
    if (cancelButton->isEnabled())
        cancelButton->click();
}

void ProgressWindow::setModality(Qt::WindowModality modality)
{
    // The modality of a shown window takes effect only when it is shown again.
    hide();
    setWindowModality(modality);
    show();
    raise();
    repaint();
}
