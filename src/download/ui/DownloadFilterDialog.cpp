#include "download/ui/DownloadFilterDialog.h"

#include "ui_DownloadFilterDialog.h"

DownloadFilterDialog::DownloadFilterDialog(QWidget* parent)
    : QDialog(parent), m_form(std::make_unique<Ui::DownloadFilterDialog>())
{
    m_form->setupUi(this);
}

DownloadFilterDialog::~DownloadFilterDialog() = default;
