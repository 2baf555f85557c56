/*
 * Shows a fee message in a modal dialog built from the designer form. showFees sets the captions
 * from the message table, hides the cancel-upload button outside the upload form, loads the text
 * and runs exec. Its result is true only when the dialog ends accepted, by OK, Enter or Return,
 * and false when rejected by the cancel button or Esc.
 */
#include "fees/ui/FeeEstimateWindow.h"

#include "core/MessageTable.h"

#include "ui_FeeEstimateWindow.h"

#include <QKeyEvent>

FeeEstimateWindow::FeeEstimateWindow(QWidget* parent)
    : QDialog(parent), m_form(std::make_unique<Ui::FeeEstimateWindow>())
{
    m_form->setupUi(this);
    connect(m_form->OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_form->Button1, &QPushButton::clicked, this, &QDialog::reject);
}

FeeEstimateWindow::~FeeEstimateWindow() = default;

bool FeeEstimateWindow::showFees(const QString& message, bool uploadForm)
{
    const bq::MessageTable& m = bq::Messages();
    setWindowTitle(m.feeWindowCaption);
    m_form->OKBtn->setText(m.feeOkButton);
    m_form->Button1->setText(m.feeCancelUploadButton);
    // Outside the upload form only OK is shown, so the window can then end rejected only by Esc or
    // by being closed.
    m_form->Button1->setVisible(uploadForm);
    // The memo shows the CR LF lines as lines.
    QString text = message;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_form->Memo1->setPlainText(text);
    m_form->OKBtn->setFocus();
    return exec() == QDialog::Accepted;
}

void FeeEstimateWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}
