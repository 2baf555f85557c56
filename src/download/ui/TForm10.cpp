/*
 * Gives the dialog its object name; it builds no controls.
 */
#include "download/ui/TForm10.h"

using namespace Qt::StringLiterals;

TForm10::TForm10(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"TForm10"_s);
}
