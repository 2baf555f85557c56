/*
 * Modal window that shows a preview page in an HtmlView added to the form's view area; showPage
 * blocks until the close button accepts or the window is closed.
 */
#include "preview/ui/PreviewWindow.h"

#include "core/MessageTable.h"
#include "core/ui/HtmlView.h"
#include "ui_PreviewWindow.h"

PreviewWindow::PreviewWindow(QWidget* parent)
    : QDialog(parent), m_form(std::make_unique<Ui::PreviewWindow>()), m_view(nullptr)
{
    m_form->setupUi(this);
    m_view = new HtmlView(m_form->ViewArea);
    m_view->setObjectName(QStringLiteral("WebBrowser1"));
    m_form->ViewArea->layout()->addWidget(m_view);
    resize(852, 626);
    m_form->Button1->setText(bq::Messages().templateCloseButton);
    connect(m_form->Button1, &QPushButton::clicked, this, &QDialog::accept);
}

PreviewWindow::~PreviewWindow() = default;

void PreviewWindow::showPage(const QString& file)
{
    // The same file, already open, is reloaded instead of opened anew, so a rewritten page shows
    // its new content.
    if (m_view->hasDocument() && file == m_shownFile)
        m_view->reload();
    else
        m_view->openFile(file);
    m_shownFile = file;
    exec();
}
