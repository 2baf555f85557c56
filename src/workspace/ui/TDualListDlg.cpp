#include "workspace/ui/TDualListDlg.h"

using namespace Qt::StringLiterals;

TDualListDlg::TDualListDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"TDualListDlg"_s);
}
