#pragma once

#include <QDialog>

// The upload offset window; its caption is set when it is shown.
class UploadOffsetDialog final : public QDialog {
    Q_OBJECT

public:
    explicit UploadOffsetDialog(QWidget* parent = nullptr);
};
