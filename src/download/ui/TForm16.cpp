/*
 * Names the dialog and sets its window title; it builds no controls.
 */
#include "download/ui/TForm16.h"

using namespace Qt::StringLiterals;

TForm16::TForm16(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"TForm16"_s);
    setWindowTitle(u"Pricoro termékletöltés"_s);
}
