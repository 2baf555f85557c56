#include "bulk/ui/BulkModificationWindow.h"

using namespace Qt::StringLiterals;

BulkModificationWindow::BulkModificationWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"TForm5"_s);
}
