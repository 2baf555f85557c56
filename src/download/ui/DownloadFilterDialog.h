#pragma once

#include <QDialog>

// The download type and date filter window.
class DownloadFilterDialog final : public QDialog {
    Q_OBJECT

public:
    explicit DownloadFilterDialog(QWidget* parent = nullptr);
};
