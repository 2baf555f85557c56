#include "fees/ui/FeeEstimateWindow.h"

#include "ui_FeeEstimateWindow.h"

FeeEstimateWindow::FeeEstimateWindow(QWidget* parent)
    : QDialog(parent), m_form(std::make_unique<Ui::FeeEstimateWindow>())
{
    m_form->setupUi(this);
}

FeeEstimateWindow::~FeeEstimateWindow() = default;
