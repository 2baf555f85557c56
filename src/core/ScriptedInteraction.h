#pragma once

#include "core/UserInteraction.h"

#include <QList>
#include <QQueue>

#include <functional>

namespace bq {

// A UserInteraction without windows. Answers come from a queue set in advance (tests) or from a
// default (the CLI); every box and progress step is recorded, and optionally echoed to a sink.
class ScriptedInteraction final : public UserInteraction {
public:
    struct ProgressEvent {
        enum class Kind { Begin, Label, Position, End, Title } kind;
        QString label;
        int value = 0;
    };

    int showMessage(const MessageBox& box) override;
    QString pickOpenFile(const QString& title, const QString& folder, const QStringList& filters) override;
    QString pickSaveFile(const QString& title, const QString& folder, const QStringList& filters,
                         const QString& defaultSuffix) override;
    void beginProgress(const QString& label, int total) override;
    void setProgressLabel(const QString& label) override;
    void setProgress(int position) override;
    void endProgress() override;
    void beginOpenEndedProgress(const QString& label, std::function<void()> cancel) override;
    void endOpenEndedProgress() override;
    void setApplicationTitle(const QString& title) override;

    // The answer to the next message box, as a button caption ("Igen", "Nem", "Ok", …).
    void queueAnswer(const QString& buttonCaption) { m_answers.enqueue(buttonCaption); }
    // The file the next open or save dialog returns; empty means cancel.
    void queueFile(const QString& path) { m_files.enqueue(path); }
    // Used when no answer is queued: the index of the button chosen (default: the last one,
    // which is the cautious "Nem"/"Mégse" of a question and the only "Ok" of a notice).
    void setDefaultAnswerLast(bool last) { m_defaultLast = last; }
    // Presses "Mégse" of every open-ended progress as soon as it shows.
    void setCancelOpenEndedProgress(bool cancel) { m_cancelOpenEnded = cancel; }
    // Receives every message box as it is shown (the CLI prints them).
    void setMessageSink(std::function<void(const MessageBox&)> sink) { m_sink = std::move(sink); }
    // Receives every progress step as it happens (the CLI prints the labels).
    void setProgressSink(std::function<void(const ProgressEvent&)> sink) { m_progressSink = std::move(sink); }
    // Whether progress steps and titles are kept for progress() (default: yes). The CLI keeps
    // none: a run over a large file would otherwise hold one entry per item.
    void setKeepProgress(bool keep) { m_keepProgress = keep; }

    const QList<MessageBox>& messages() const { return m_messages; }
    const QList<ProgressEvent>& progress() const { return m_progress; }
    QStringList messageTexts() const;
    void clear();

private:
    QList<MessageBox> m_messages;
    QList<ProgressEvent> m_progress;
    QQueue<QString> m_answers;
    QQueue<QString> m_files;
    bool m_defaultLast = true;
    bool m_cancelOpenEnded = false;
    bool m_keepProgress = true;
    std::function<void(const MessageBox&)> m_sink;
    std::function<void(const ProgressEvent&)> m_progressSink;
    void recordProgress(ProgressEvent event);
};

} // namespace bq
