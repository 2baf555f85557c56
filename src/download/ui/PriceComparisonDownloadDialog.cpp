#include "download/ui/PriceComparisonDownloadDialog.h"

using namespace Qt::StringLiterals;

PriceComparisonDownloadDialog::PriceComparisonDownloadDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"TForm16"_s);
    setWindowTitle(u"Pricoro termékletöltés"_s);
}
