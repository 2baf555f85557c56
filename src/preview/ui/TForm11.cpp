/*
 * Sets up the empty preview dialog's object name and title.
 */
#include "preview/ui/TForm11.h"

using namespace Qt::StringLiterals;

TForm11::TForm11(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"TForm11"_s);
    setWindowTitle(u"Aukció előnézet"_s);
}
