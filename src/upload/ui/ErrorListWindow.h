#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class ErrorListWindow;
}

// The error list of an upload or import run.
class ErrorListWindow final : public QDialog {
    Q_OBJECT

public:
    explicit ErrorListWindow(QWidget* parent = nullptr);
    ~ErrorListWindow() override;

private:
    std::unique_ptr<Ui::ErrorListWindow> m_form;
};
