#include "preview/ui/PreviewWindow.h"

using namespace Qt::StringLiterals;

PreviewWindow::PreviewWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"TForm11"_s);
    setWindowTitle(u"Aukció előnézet"_s);
}
