/*
 * Asks for the user code of the price-comparison download. The constructor builds the generated
 * form and exposes its widgets through the public pointers. The download button accepts and cancel
 * rejects. The button is enabled only while the trimmed code is non-empty, and this is checked on
 * every edit and on every show.
 */
#include "download/ui/PriceComparisonDownloadDialog.h"

#include "core/MessageTable.h"
#include "ui_PriceComparisonDownloadDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

PriceComparisonDownloadDialog::PriceComparisonDownloadDialog(QWidget* parent)
    : QDialog(parent), m_form(std::make_unique<Ui::PriceComparisonDownloadDialog>())
{
    // setupUi must run first, because the pointers below are taken from the widgets it creates.
    m_form->setupUi(this);
    userCodeEdit = m_form->Edit1;
    downloadButton = m_form->Button1;
    cancelButton = m_form->Button2;
    connect(downloadButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(userCodeEdit, &QLineEdit::textChanged, this, [this] { downloadButton->setEnabled(!userCode().isEmpty()); });
}

PriceComparisonDownloadDialog::~PriceComparisonDownloadDialog() = default;

QString PriceComparisonDownloadDialog::userCode() const
{
    // Trimmed, so a code of only spaces counts as empty.
    return userCodeEdit->text().trimmed();
}

void PriceComparisonDownloadDialog::showEvent(QShowEvent* event)
{
    // The texts come from the message table on every show. The edit keeps its text between shows,
    // so the button state is recomputed here too.
    const bq::MessageTable& texts = bq::Messages();
    m_form->Label1->setText(texts.priceDownloadUserCodeLabel);
    downloadButton->setText(texts.priceDownloadButton);
    cancelButton->setText(texts.cancelButtonPriceDownload);
    downloadButton->setEnabled(!userCode().isEmpty());
    QDialog::showEvent(event);
}
