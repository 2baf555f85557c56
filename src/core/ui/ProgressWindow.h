#pragma once

#include <QDialog>

#include <memory>

class QLabel;
class QProgressBar;

namespace Ui {
class ProgressWindow;
}

// The progress window of long runs: a label and a bar, shown without blocking the caller.
class ProgressWindow final : public QDialog {
    Q_OBJECT

public:
    explicit ProgressWindow(QWidget* parent = nullptr);
    ~ProgressWindow() override;

    void begin(const QString& label, int total);
    void setLabel(const QString& label);
    void setPosition(int position);
    void finish();

    QLabel* statusLabel;
    QProgressBar* progressBar;

private:
    std::unique_ptr<Ui::ProgressWindow> m_form;
    QString m_idleLabel; // the form's caption of the label, shown while no run names its own
};
