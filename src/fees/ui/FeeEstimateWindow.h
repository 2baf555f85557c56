#pragma once

#include <QDialog>

// The text window with two buttons that shows the fee estimate.
class FeeEstimateWindow final : public QDialog {
    Q_OBJECT

public:
    explicit FeeEstimateWindow(QWidget* parent = nullptr);
};
