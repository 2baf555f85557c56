#pragma once

#include <QDialog>

// The price-comparison download, reachable only from a hidden menu item.
class PriceComparisonDownloadDialog final : public QDialog {
    Q_OBJECT

public:
    explicit PriceComparisonDownloadDialog(QWidget* parent = nullptr);
};
