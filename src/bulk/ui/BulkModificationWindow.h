#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class BulkModificationWindow;
}

// The bulk modification window; its caption is set when it is shown.
class BulkModificationWindow final : public QDialog {
    Q_OBJECT

public:
    explicit BulkModificationWindow(QWidget* parent = nullptr);
    ~BulkModificationWindow() override;

private:
    std::unique_ptr<Ui::BulkModificationWindow> m_form;
};
