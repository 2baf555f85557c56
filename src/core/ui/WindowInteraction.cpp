/*
 * Carries the program's user interaction on Qt widgets: QMessageBox for questions, QFileDialog for
 * files, and the attached ProgressWindow for runs and waits. Tests can queue button captions and
 * file paths in static lists shared by all instances. While any are queued, boxes and dialogs take
 * the next one instead of opening, and each box answered that way is recorded. Progress calls do
 * nothing until attach supplies a progress window, or once that window is destroyed, since a
 * QPointer holds it.
 */
#include "core/ui/WindowInteraction.h"

#include "core/ui/ProgressWindow.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

QStringList& presetButtonAnswers()
{
    static QStringList answers;
    return answers;
}

QStringList& presetFileAnswers()
{
    static QStringList files;
    return files;
}

QMessageBox::Icon messageIcon(bq::UserInteraction::Icon icon)
{
    switch (icon) {
    case bq::UserInteraction::Icon::None:
        return QMessageBox::NoIcon;
    case bq::UserInteraction::Icon::Information:
        return QMessageBox::Information;
    case bq::UserInteraction::Icon::Warning:
        return QMessageBox::Warning;
    case bq::UserInteraction::Icon::Error:
        return QMessageBox::Critical;
    case bq::UserInteraction::Icon::Question:
        return QMessageBox::Question;
    }
    // Reached only for a value outside the enumerators.
    return QMessageBox::NoIcon;
}

} // namespace

void WindowInteraction::attach(QWidget* parent, ProgressWindow* progress)
{
    m_parent = parent;
    m_progress = progress;
}

void WindowInteraction::presetAnswers(const QStringList& buttonCaptions)
{
    presetButtonAnswers().append(buttonCaptions);
}

void WindowInteraction::presetFiles(const QStringList& paths)
{
    presetFileAnswers().append(paths);
}

QList<bq::UserInteraction::MessageBox>& WindowInteraction::recordedMessages()
{
    static QList<MessageBox> messages;
    return messages;
}

int WindowInteraction::showMessage(const MessageBox& box)
{
    if (!presetButtonAnswers().isEmpty()) {
        recordedMessages().append(box);
        // Answers are taken in the order they were queued; a queued "Ok" for the buttons "Igen",
        // "Ok" returns 1, and a caption that is not among the buttons returns -1.
        return static_cast<int>(box.buttons.indexOf(presetButtonAnswers().takeFirst()));
    }
    QMessageBox dialog(messageIcon(box.icon), box.caption, box.text, QMessageBox::NoButton, m_parent);
    QList<QAbstractButton*> buttons;
    // Each caption gets one button, in the same order, so an index in buttons is also an index in
    // box.buttons.
    for (const QString& caption : box.buttons)
        buttons.append(dialog.addButton(caption, QMessageBox::AcceptRole));
    // Enter confirms an "Ok" where the box has one (a "Nem" beside it may stop a notice for
    // good), otherwise it takes the first button.
    if (!buttons.isEmpty()) {
        const qsizetype okButton = box.buttons.indexOf(u"Ok"_s);
        dialog.setDefaultButton(qobject_cast<QPushButton*>(buttons.at(okButton >= 0 ? okButton : 0)));
    }
    dialog.exec();
    // Returns the index of the clicked caption, or -1 when clickedButton is none of them.
    return static_cast<int>(buttons.indexOf(dialog.clickedButton()));
}

QString WindowInteraction::pickOpenFile(const QString& title, const QString& folder, const QStringList& filters)
{
    // File answers come from one queue that is shared with pickSaveFile.
    if (!presetFileAnswers().isEmpty())
        return presetFileAnswers().takeFirst();
    // The filters are joined with ";;", Qt's filter separator; a cancelled dialog gives an empty
    // string.
    return QFileDialog::getOpenFileName(m_parent, title, folder, filters.join(u";;"_s));
}

QString WindowInteraction::pickSaveFile(const QString& title, const QString& folder, const QStringList& filters,
                                        const QString& defaultSuffix)
{
    if (!presetFileAnswers().isEmpty())
        return presetFileAnswers().takeFirst();
    QFileDialog dialog(m_parent, title, folder, filters.join(u";;"_s));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    // With this option off, the dialog asks before overwriting an existing file.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

void WindowInteraction::beginProgress(const QString& label, int total)
{
    if (m_progress)
        m_progress->begin(label, total);
}

void WindowInteraction::setProgressLabel(const QString& label)
{
    if (m_progress)
        m_progress->setLabel(label);
}

void WindowInteraction::setProgress(int position)
{
    if (m_progress)
        m_progress->setPosition(position);
}

void WindowInteraction::endProgress()
{
    if (m_progress)
        m_progress->finish();
}

void WindowInteraction::beginOpenEndedProgress(const QString& label, std::function<void()> cancel)
{
    if (!m_progress)
        return;
    // "Mégse" is the one control that takes input meanwhile; it shows the plain pointer even when
    // the step that waits set the busy cursor.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    m_progress->beginWait(label, std::move(cancel));
}

void WindowInteraction::keepResponsive()
{
    // The waiting progress window is application-modal, so input reaches only its "Mégse".
    const bool modal = m_progress && m_progress->isWaiting();
    // Outside a wait, user input stays queued, so clicks on other windows do not run code in the
    // middle of the caller's work.
    QApplication::processEvents(modal ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
}

void WindowInteraction::endOpenEndedProgress()
{
    if (!m_progress)
        return;
    m_progress->endWait();
    QApplication::restoreOverrideCursor();
}

void WindowInteraction::setBusy(bool busy)
{
    // Override cursors stack, so each setBusy(true) needs a matching setBusy(false).
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void WindowInteraction::setApplicationTitle(const QString& title)
{
    QGuiApplication::setApplicationDisplayName(title);
}
