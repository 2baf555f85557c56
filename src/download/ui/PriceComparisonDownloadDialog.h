#pragma once

#include <QDialog>

#include <memory>

class QLineEdit;
class QPushButton;

namespace Ui {
class PriceComparisonDownloadDialog;
}

// The price-comparison download, reachable only from a hidden menu item: asks for the seller's
// user code. "Letöltés" waits for a code; an empty one is never sent.
class PriceComparisonDownloadDialog final : public QDialog {
    Q_OBJECT

public:
    explicit PriceComparisonDownloadDialog(QWidget* parent = nullptr);
    ~PriceComparisonDownloadDialog() override;

    QString userCode() const;

    QLineEdit* userCodeEdit;
    QPushButton* downloadButton;
    QPushButton* cancelButton;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::PriceComparisonDownloadDialog> m_form;
};
