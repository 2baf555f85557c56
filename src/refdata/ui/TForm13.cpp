#include "refdata/ui/TForm13.h"

using namespace Qt::StringLiterals;

TForm13::TForm13(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"TForm13"_s);
    setWindowTitle(u"Beállítások"_s);
}
