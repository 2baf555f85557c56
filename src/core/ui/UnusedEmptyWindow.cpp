/*
 * Builds the dialog from its generated form, which m_form owns and destroys together with the
 * window.
 */
#include "core/ui/UnusedEmptyWindow.h"

#include "ui_UnusedEmptyWindow.h"

UnusedEmptyWindow::UnusedEmptyWindow(QWidget* parent)
    : QDialog(parent), m_form(std::make_unique<Ui::UnusedEmptyWindow>())
{
    m_form->setupUi(this);
}

UnusedEmptyWindow::~UnusedEmptyWindow() = default;
