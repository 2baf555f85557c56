/*
 * Builds an empty dialog that carries only its object name and caption.
 */
#include "core/ui/TForm12.h"

using namespace Qt::StringLiterals;

TForm12::TForm12(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"TForm12"_s);
    setWindowTitle(u"Muvelet folyamatban"_s);
}
