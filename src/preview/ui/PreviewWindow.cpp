#include "preview/ui/PreviewWindow.h"

#include "core/MessageTable.h"
#include "ui_PreviewWindow.h"

PreviewWindow::PreviewWindow(QWidget* parent) : QDialog(parent), m_form(std::make_unique<Ui::PreviewWindow>())
{
    m_form->setupUi(this);
    resize(852, 626);
    m_form->Button1->setText(bq::Messages().templateCloseButton);
    connect(m_form->Button1, &QPushButton::clicked, this, &QDialog::accept);
}

PreviewWindow::~PreviewWindow() = default;

void PreviewWindow::showPage(const QString& file)
{
    m_shownFile = file;
    exec();
}
