#include "editor/ui/TemplateListWindow.h"

using namespace Qt::StringLiterals;

TemplateListWindow::TemplateListWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"TForm8"_s);
}
