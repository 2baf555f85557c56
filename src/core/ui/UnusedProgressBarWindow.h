#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class UnusedProgressBarWindow;
}

// A second progress window of the original design, captioned "Muvelet folyamatban"; never shown.
class UnusedProgressBarWindow final : public QDialog {
    Q_OBJECT

public:
    explicit UnusedProgressBarWindow(QWidget* parent = nullptr);
    ~UnusedProgressBarWindow() override;

private:
    std::unique_ptr<Ui::UnusedProgressBarWindow> m_form;
};
