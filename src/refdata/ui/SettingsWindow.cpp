/*
 * Settings dialog built from the generated Ui::SettingsWindow form, whose widgets it exposes under
 * descriptive member names. The heading, frequency label and check box captions come from the
 * message table each time the dialog is shown.
 */
#include "refdata/ui/SettingsWindow.h"

#include "core/MessageTable.h"
#include "ui_SettingsWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

SettingsWindow::SettingsWindow(QWidget* parent) : QDialog(parent), m_form(std::make_unique<Ui::SettingsWindow>())
{
    m_form->setupUi(this);
    // setupUi parents these widgets to the dialog, which owns them; m_form holds only the struct
    // of pointers.
    headingLabel = m_form->Label1;
    refreshFrequencyLabel = m_form->Label2;
    refreshIntervalChoice = m_form->ComboBox1;
    onlineCorrectionCheck = m_form->CheckBox1;
    cancelButton = m_form->Button1;
    okButton = m_form->Button2;
    // The buttons only close the dialog; it stores no choice itself.
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
}

SettingsWindow::~SettingsWindow() = default;

void SettingsWindow::showEvent(QShowEvent* event)
{
    // The captions are filled before the base handler runs, so they are in place when the window
    // appears and follow the message table on every show.
    fillCaptions();
    QDialog::showEvent(event);
}

void SettingsWindow::fillCaptions()
{
    const bq::MessageTable& texts = bq::Messages();
    headingLabel->setText(texts.settingsRefreshHeading);
    refreshFrequencyLabel->setText(texts.settingsRefreshFrequencyLabel);
    onlineCorrectionCheck->setText(texts.settingsOnlineCorrection);
}
