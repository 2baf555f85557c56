#include "core/ui/UnusedEmptyWindow.h"

using namespace Qt::StringLiterals;

UnusedEmptyWindow::UnusedEmptyWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"TForm4"_s);
}
