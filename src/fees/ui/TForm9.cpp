/*
 * An empty dialog that only sets its object name.
 */
#include "fees/ui/TForm9.h"

using namespace Qt::StringLiterals;

TForm9::TForm9(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"TForm9"_s);
}
