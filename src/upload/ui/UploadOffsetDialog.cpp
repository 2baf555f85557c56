#include "upload/ui/UploadOffsetDialog.h"

#include "ui_UploadOffsetDialog.h"

UploadOffsetDialog::UploadOffsetDialog(QWidget* parent)
    : QDialog(parent), m_form(std::make_unique<Ui::UploadOffsetDialog>())
{
    m_form->setupUi(this);
}

UploadOffsetDialog::~UploadOffsetDialog() = default;
