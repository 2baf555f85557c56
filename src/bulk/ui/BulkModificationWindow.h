#pragma once

#include <QDialog>

// The bulk modification window; its caption is set when it is shown.
class BulkModificationWindow final : public QDialog {
    Q_OBJECT

public:
    explicit BulkModificationWindow(QWidget* parent = nullptr);
};
