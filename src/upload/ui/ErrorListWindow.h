#pragma once

#include <QDialog>

// The error list of an upload or import run.
class ErrorListWindow final : public QDialog {
    Q_OBJECT

public:
    explicit ErrorListWindow(QWidget* parent = nullptr);
};
