#pragma once

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace Ui {
class ProgressWindow;
}

// The progress window of long runs: a label and a bar, shown without blocking the caller. While
// the program waits on the service it also offers "Mégse" and keeps the other windows from input.
class ProgressWindow final : public QDialog {
    Q_OBJECT

public:
    explicit ProgressWindow(QWidget* parent = nullptr);
    ~ProgressWindow() override;

    void begin(const QString& label, int total);
    void setLabel(const QString& label);
    void setPosition(int position);
    void finish();

    // A wait on the service: "Mégse" calls `cancel`. Over a run the run's label and bar stay;
    // otherwise the label says what is awaited and the bar moves without an end.
    void beginWait(const QString& label, std::function<void()> cancel);
    void endWait();
    bool isWaiting() const { return m_waitingOverRun.has_value(); }

    // While waiting, Escape and the close button act as "Mégse": the window stays until the wait
    // ends, so it keeps the input away from the other windows until then.
    void reject() override;

    QLabel* statusLabel;
    QProgressBar* progressBar;
    QPushButton* cancelButton;

private:
    std::unique_ptr<Ui::ProgressWindow> m_form;
    void setModality(Qt::WindowModality modality);

    QString m_idleLabel; // the form's caption of the label, shown while no run names its own
    QSize m_runSize;
    std::function<void()> m_cancel;
    std::optional<bool> m_waitingOverRun; // set while waiting: whether a run's window was shown
};
