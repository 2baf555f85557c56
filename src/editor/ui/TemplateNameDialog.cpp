#include "editor/ui/TemplateNameDialog.h"

using namespace Qt::StringLiterals;

TemplateNameDialog::TemplateNameDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"TForm7"_s);
}
