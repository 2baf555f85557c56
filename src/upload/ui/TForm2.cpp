/*
 * A bare dialog with its object name and the caption "Hibalista" set, and nothing else.
 */
#include "upload/ui/TForm2.h"

using namespace Qt::StringLiterals;

TForm2::TForm2(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"TForm2"_s);
    setWindowTitle(u"Hibalista"_s);
}
