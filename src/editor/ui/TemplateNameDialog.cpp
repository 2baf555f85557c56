#include "editor/ui/TemplateNameDialog.h"

#include "ui_TemplateNameDialog.h"

TemplateNameDialog::TemplateNameDialog(QWidget* parent)
    : QDialog(parent), m_form(std::make_unique<Ui::TemplateNameDialog>())
{
    m_form->setupUi(this);
}

TemplateNameDialog::~TemplateNameDialog() = default;
