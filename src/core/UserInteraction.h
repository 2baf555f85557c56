#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace bq {

// The only way the logic reaches the user. The windows implement it with real dialogs; the CLI
// and the tests use ScriptedInteraction, so every rule runs unchanged in all three.
class UserInteraction {
public:
    enum class Icon { None, Information, Warning, Error, Question };

    struct MessageBox {
        Icon icon = Icon::Information;
        QString caption;
        QString text;
        QStringList buttons; // captions in order; the answer is the index of the chosen one
    };

    virtual ~UserInteraction() = default;

    // Shows a modal message box; returns the index of the chosen button, -1 when it was closed.
    virtual int showMessage(const MessageBox& box) = 0;

    // Open and save dialogs; an empty text means the user cancelled.
    virtual QString pickOpenFile(const QString& title, const QString& folder, const QStringList& filters) = 0;
    virtual QString pickSaveFile(const QString& title, const QString& folder, const QStringList& filters,
                                 const QString& defaultSuffix)
        = 0;

    // The progress window: shown modelessly for a run over `total` items.
    virtual void beginProgress(const QString& label, int total) = 0;
    virtual void setProgressLabel(const QString& label) = 0;
    virtual void setProgress(int position) = 0;
    virtual void endProgress() = 0;

    // The progress window of one long step of unknown length that runs on a thread of its own:
    // the bar moves without an end, "Mégse" calls `cancel`, and no other window takes input
    // meanwhile. The caller calls keepResponsive() while it waits, so the windows keep painting.
    virtual void beginOpenEndedProgress(const QString& label, std::function<void()> cancel)
    {
        (void)label;
        (void)cancel;
    }
    virtual void keepResponsive() { }
    virtual void endOpenEndedProgress() { }

    // Shows the hourglass cursor while a short blocking step runs.
    virtual void setBusy(bool busy) { (void)busy; }

    // The application title (the taskbar's text), which long runs use to show their count.
    virtual void setApplicationTitle(const QString& title) { (void)title; }

    // Convenience forms of the common boxes.
    void notice(const QString& text);  // "Figyelem!" / "Ok"
    void error(const QString& text);   // "Hiba" / "Ok"
    bool confirm(const QString& text); // "Megerősítés" / "Igen" / "Nem"
};

} // namespace bq
