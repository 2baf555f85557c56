#include "download/ui/PriceComparisonDownloadDialog.h"

#include "ui_PriceComparisonDownloadDialog.h"

PriceComparisonDownloadDialog::PriceComparisonDownloadDialog(QWidget* parent)
    : QDialog(parent), m_form(std::make_unique<Ui::PriceComparisonDownloadDialog>())
{
    m_form->setupUi(this);
}

PriceComparisonDownloadDialog::~PriceComparisonDownloadDialog() = default;
