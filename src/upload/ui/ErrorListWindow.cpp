#include "upload/ui/ErrorListWindow.h"

#include "ui_ErrorListWindow.h"

ErrorListWindow::ErrorListWindow(QWidget* parent) : QDialog(parent), m_form(std::make_unique<Ui::ErrorListWindow>())
{
    m_form->setupUi(this);
}

ErrorListWindow::~ErrorListWindow() = default;
