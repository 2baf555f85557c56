#include "download/ui/DownloadFilterDialog.h"

using namespace Qt::StringLiterals;

DownloadFilterDialog::DownloadFilterDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"TForm10"_s);
}
