#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class FeeEstimateWindow;
}

// The text window with two buttons that shows the fee estimate.
class FeeEstimateWindow final : public QDialog {
    Q_OBJECT

public:
    explicit FeeEstimateWindow(QWidget* parent = nullptr);
    ~FeeEstimateWindow() override;

private:
    std::unique_ptr<Ui::FeeEstimateWindow> m_form;
};
