/*
 * A bare dialog with only its object name set; its caption is left to whoever shows it.
 */
#include "upload/ui/TForm6.h"

using namespace Qt::StringLiterals;

TForm6::TForm6(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"TForm6"_s);
}
