#pragma once

#include <QDialog>

// A window with a progress bar only; never shown.
class UnusedProgressBarWindow final : public QDialog {
    Q_OBJECT

public:
    explicit UnusedProgressBarWindow(QWidget* parent = nullptr);
};
