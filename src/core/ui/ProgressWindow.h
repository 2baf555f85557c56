#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

// The progress window of long runs: a label and a bar, shown without blocking the caller.
class ProgressWindow final : public QDialog {
    Q_OBJECT

public:
    explicit ProgressWindow(QWidget* parent = nullptr);

    void begin(const QString& label, int total);
    void setLabel(const QString& label);
    void setPosition(int position);
    void finish();

    QLabel* statusLabel;
    QProgressBar* progressBar;
};
