/*
 * Builds the dialog from its generated form; the destructor sits here, where that form type is
 * complete.
 */
#include "core/ui/UnusedProgressBarWindow.h"

#include "ui_UnusedProgressBarWindow.h"

UnusedProgressBarWindow::UnusedProgressBarWindow(QWidget* parent)
    : QDialog(parent), m_form(std::make_unique<Ui::UnusedProgressBarWindow>())
{
    m_form->setupUi(this);
}

UnusedProgressBarWindow::~UnusedProgressBarWindow() = default;
