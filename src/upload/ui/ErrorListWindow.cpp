#include "upload/ui/ErrorListWindow.h"

using namespace Qt::StringLiterals;

ErrorListWindow::ErrorListWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"TForm2"_s);
    setWindowTitle(u"Hibalista"_s);
}
