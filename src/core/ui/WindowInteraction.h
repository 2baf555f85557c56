#pragma once

#include "core/UserInteraction.h"

#include <QList>
#include <QPointer>
#include <QStringList>

class QWidget;
class ProgressWindow;

// The user interaction of the desktop program: message boxes with the system's own captions
// and buttons, the file dialogs and the progress window.
class WindowInteraction final : public bq::UserInteraction {
public:
    WindowInteraction() = default;
    // The windows the boxes belong to and the progress window, once they exist.
    void attach(QWidget* parent, ProgressWindow* progress);

    int showMessage(const MessageBox& box) override;
    QString pickOpenFile(const QString& title, const QString& folder, const QStringList& filters) override;
    QString pickSaveFile(const QString& title, const QString& folder, const QStringList& filters,
                         const QString& defaultSuffix) override;
    void beginProgress(const QString& label, int total) override;
    void setProgressLabel(const QString& label) override;
    void setProgress(int position) override;
    void endProgress() override;
    void beginOpenEndedProgress(const QString& label, std::function<void()> cancel) override;
    void keepResponsive() override;
    void endOpenEndedProgress() override;
    void setBusy(bool busy) override;
    void setApplicationTitle(const QString& title) override;

    // Window tests answer the next boxes and dialogs in advance, so no modal box ever waits
    // for a hand; every box is recorded while answers are preset.
    static void presetAnswers(const QStringList& buttonCaptions);
    static void presetFiles(const QStringList& paths);
    static QList<MessageBox>& recordedMessages();

private:
    QPointer<QWidget> m_parent;
    QPointer<ProgressWindow> m_progress;
};
