/*
 * Dialog whose constructor only sets its object name to TCustForm.
 */
#include "editor/ui/TCustForm.h"

using namespace Qt::StringLiterals;

TCustForm::TCustForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"TCustForm"_s);
}
