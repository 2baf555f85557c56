/*
 * Dialog whose constructor only sets its object name to TForm8.
 */
#include "editor/ui/TForm8.h"

using namespace Qt::StringLiterals;

TForm8::TForm8(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"TForm8"_s);
}
