/*
 * Builds an empty dialog that sets only its object name.
 */
#include "core/ui/TForm4.h"

using namespace Qt::StringLiterals;

TForm4::TForm4(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"TForm4"_s);
}
