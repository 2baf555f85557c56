#include "fees/ui/FeeEstimateWindow.h"

using namespace Qt::StringLiterals;

FeeEstimateWindow::FeeEstimateWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"TForm9"_s);
}
