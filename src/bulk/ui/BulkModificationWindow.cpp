#include "bulk/ui/BulkModificationWindow.h"

#include "ui_BulkModificationWindow.h"

BulkModificationWindow::BulkModificationWindow(QWidget* parent)
    : QDialog(parent), m_form(std::make_unique<Ui::BulkModificationWindow>())
{
    m_form->setupUi(this);
}

BulkModificationWindow::~BulkModificationWindow() = default;
