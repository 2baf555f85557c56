/*
 * Stands in for the user without windows: every message box and progress step is recorded, boxes
 * are answered from queued button captions or a fixed default, and file dialogs take paths from a
 * queue. Progress calls pass through recordProgress, which echoes the event to the sink and keeps
 * it only while keeping is on. setApplicationTitle keeps its entry directly and never reaches the
 * sink. clear() empties the records and both queues but leaves sinks and flags as they were.
 */
#include "core/ScriptedInteraction.h"

namespace bq {

int ScriptedInteraction::showMessage(const MessageBox& box)
{
    m_messages.append(box);
    if (m_sink)
        m_sink(box);
    // A box without buttons takes no queued answer, so the queue stays lined up with the boxes
    // that have buttons.
    if (box.buttons.isEmpty())
        return -1;
    if (!m_answers.isEmpty())
        return static_cast<int>(box.buttons.indexOf(m_answers.dequeue()));
    // With three buttons and the default set to last this gives 2, otherwise 0.
    return m_defaultLast ? static_cast<int>(box.buttons.size()) - 1 : 0;
}

QString ScriptedInteraction::pickOpenFile(const QString&, const QString&, const QStringList&)
{
    // An empty queue gives a null string, which callers take as a cancelled dialog.
    return m_files.isEmpty() ? QString() : m_files.dequeue();
}

QString ScriptedInteraction::pickSaveFile(const QString&, const QString&, const QStringList&, const QString&)
{
    return m_files.isEmpty() ? QString() : m_files.dequeue();
}

void ScriptedInteraction::beginProgress(const QString& label, int total)
{
    recordProgress({ProgressEvent::Kind::Begin, label, total});
}

void ScriptedInteraction::setProgressLabel(const QString& label)
{
    recordProgress({ProgressEvent::Kind::Label, label, 0});
}

void ScriptedInteraction::setProgress(int position)
{
    recordProgress({ProgressEvent::Kind::Position, {}, position});
}

void ScriptedInteraction::endProgress()
{
    recordProgress({ProgressEvent::Kind::End, {}, 0});
}

void ScriptedInteraction::beginOpenEndedProgress(const QString& label, std::function<void()> cancel)
{
    recordProgress({ProgressEvent::Kind::Begin, label, 0});
    // The cancel callback runs at once inside this call, before the caller gets past beginning the
    // progress.
    if (m_cancelOpenEnded && cancel)
        cancel();
}

void ScriptedInteraction::endOpenEndedProgress()
{
    recordProgress({ProgressEvent::Kind::End, {}, 0});
}

void ScriptedInteraction::recordProgress(ProgressEvent event)
{
    if (m_progressSink)
        m_progressSink(event);
    if (m_keepProgress)
        m_progress.append(std::move(event));
}

void ScriptedInteraction::setApplicationTitle(const QString& title)
{
    if (m_keepProgress)
        m_progress.append({ProgressEvent::Kind::Title, title, 0});
}

QStringList ScriptedInteraction::messageTexts() const
{
    QStringList texts;
    for (const MessageBox& box : m_messages)
        texts.append(box.text);
    return texts;
}

void ScriptedInteraction::clear()
{
    m_messages.clear();
    m_progress.clear();
    m_answers.clear();
    m_files.clear();
}

} // namespace bq
