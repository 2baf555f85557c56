#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class PriceComparisonDownloadDialog;
}

// The price-comparison download, reachable only from a hidden menu item.
class PriceComparisonDownloadDialog final : public QDialog {
    Q_OBJECT

public:
    explicit PriceComparisonDownloadDialog(QWidget* parent = nullptr);
    ~PriceComparisonDownloadDialog() override;

private:
    std::unique_ptr<Ui::PriceComparisonDownloadDialog> m_form;
};
