#include "service/ui/TPasswordDlg.h"

using namespace Qt::StringLiterals;

TPasswordDlg::TPasswordDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"TPasswordDlg"_s);
    setWindowTitle(u"Belépés"_s);
}
