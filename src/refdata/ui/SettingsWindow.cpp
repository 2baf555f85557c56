#include "refdata/ui/SettingsWindow.h"

#include "core/MessageTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

SettingsWindow::SettingsWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"TForm13"_s);
    setWindowTitle(u"Beállítások"_s);
    setFixedSize(303, 150);
    headingLabel = new QLabel(this);
    headingLabel->setObjectName(u"Label1"_s);
    headingLabel->setGeometry(12, 8, 280, 20);
    QFont bold = headingLabel->font();
    bold.setBold(true);
    headingLabel->setFont(bold);
    refreshFrequencyLabel = new QLabel(this);
    refreshFrequencyLabel->setObjectName(u"Label2"_s);
    refreshFrequencyLabel->setGeometry(12, 40, 130, 22);
    refreshIntervalChoice = new QComboBox(this);
    refreshIntervalChoice->setObjectName(u"ComboBox1"_s);
    refreshIntervalChoice->addItems({u"Minden indításkor"_s, u"Naponta egyszer"_s, u"Hetente"_s, u"Havonta"_s});
    refreshIntervalChoice->setGeometry(145, 38, 146, 24);
    onlineCorrectionCheck = new QCheckBox(this);
    onlineCorrectionCheck->setObjectName(u"CheckBox1"_s);
    onlineCorrectionCheck->setGeometry(12, 74, 280, 22);
    cancelButton = new QPushButton(u"Mégse"_s, this);
    cancelButton->setObjectName(u"Button1"_s);
    cancelButton->setGeometry(130, 112, 75, 28);
    okButton = new QPushButton(u"Ok"_s, this);
    okButton->setObjectName(u"Button2"_s);
    okButton->setDefault(true);
    okButton->setGeometry(216, 112, 75, 28);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
}

void SettingsWindow::showEvent(QShowEvent* event)
{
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
