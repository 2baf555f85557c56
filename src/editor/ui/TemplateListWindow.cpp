#include "editor/ui/TemplateListWindow.h"

#include "ui_TemplateListWindow.h"

TemplateListWindow::TemplateListWindow(QWidget* parent)
    : QDialog(parent), m_form(std::make_unique<Ui::TemplateListWindow>())
{
    m_form->setupUi(this);
}

TemplateListWindow::~TemplateListWindow() = default;
