#include "core/ui/UnusedProgressBarWindow.h"

using namespace Qt::StringLiterals;

UnusedProgressBarWindow::UnusedProgressBarWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"TForm12"_s);
    setWindowTitle(u"Muvelet folyamatban"_s);
}
