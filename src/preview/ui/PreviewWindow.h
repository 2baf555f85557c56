#pragma once

#include <QDialog>

// The listing preview.
class PreviewWindow final : public QDialog {
    Q_OBJECT

public:
    explicit PreviewWindow(QWidget* parent = nullptr);
};
