/*
 * Dialog whose constructor only sets its object name to TForm7.
 */
#include "editor/ui/TForm7.h"

using namespace Qt::StringLiterals;

TForm7::TForm7(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"TForm7"_s);
}
