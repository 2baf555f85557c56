#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class UploadOffsetDialog;
}

// The upload offset window; its caption is set when it is shown.
class UploadOffsetDialog final : public QDialog {
    Q_OBJECT

public:
    explicit UploadOffsetDialog(QWidget* parent = nullptr);
    ~UploadOffsetDialog() override;

private:
    std::unique_ptr<Ui::UploadOffsetDialog> m_form;
};
