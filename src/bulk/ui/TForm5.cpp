/*
 * Gives the bulk modification dialog its object name, and nothing more.
 */
#include "bulk/ui/TForm5.h"

using namespace Qt::StringLiterals;

TForm5::TForm5(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"TForm5"_s);
}
