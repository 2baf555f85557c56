#include "preview/ui/PreviewWindow.h"

#include "ui_PreviewWindow.h"

PreviewWindow::PreviewWindow(QWidget* parent) : QDialog(parent), m_form(std::make_unique<Ui::PreviewWindow>())
{
    m_form->setupUi(this);
}

PreviewWindow::~PreviewWindow() = default;
