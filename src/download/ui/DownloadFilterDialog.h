#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class DownloadFilterDialog;
}

// The download type and date filter window.
class DownloadFilterDialog final : public QDialog {
    Q_OBJECT

public:
    explicit DownloadFilterDialog(QWidget* parent = nullptr);
    ~DownloadFilterDialog() override;

private:
    std::unique_ptr<Ui::DownloadFilterDialog> m_form;
};
