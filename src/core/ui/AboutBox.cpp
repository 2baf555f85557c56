/*
 * Shows the dialog built from the Designer form, with the product name made bold and larger and
 * the version text filled in. OK closes the dialog as accepted.
 */
#include "core/ui/AboutBox.h"

#include "core/AppVersion.h"
#include "ui_AboutBox.h"

#include <QLabel>
#include <QPushButton>

AboutBox::AboutBox(QWidget* parent) : QDialog(parent), m_form(std::make_unique<Ui::AboutBox>())
{
    m_form->setupUi(this);
    // The public pointers point into the form's widgets, which are children of this dialog.
    productNameLabel = m_form->ProductName;
    versionLabel = m_form->Version;
    m_okButton = m_form->OKButton;

    // The name stands out from the platform's own font size, whatever that is.
    QFont font = productNameLabel->font();
    font.setBold(true);
    font.setPointSize(font.pointSize() + 4);
    productNameLabel->setFont(font);
    versionLabel->setText(bq::VersionText.toString());
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
}

AboutBox::~AboutBox() = default;
