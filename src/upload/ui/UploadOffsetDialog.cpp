#include "upload/ui/UploadOffsetDialog.h"

using namespace Qt::StringLiterals;

UploadOffsetDialog::UploadOffsetDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"TForm6"_s);
}
