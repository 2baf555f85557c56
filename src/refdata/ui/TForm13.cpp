/*
 * The same settings dialog laid out by hand, with fixed geometry and the form's widget names as
 * object names. The heading, frequency label and check box captions come from the message table on
 * each show. The drop-down items, window title and button texts are fixed.
 */
#include "refdata/ui/TForm13.h"

#include "core/MessageTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

TForm13::TForm13(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"TForm13"_s);
    setWindowTitle(u"Beállítások"_s);
    // The window cannot be resized, and every child geometry below assumes this 303 by 150 area.
    setFixedSize(303, 150);
    Label1 = new QLabel(this);
    Label1->setObjectName(u"Label1"_s);
    Label1->setGeometry(12, 8, 280, 20);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label2 = new QLabel(this);
    Label2->setObjectName(u"Label2"_s);
    Label2->setGeometry(12, 40, 130, 22);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(u"ComboBox1"_s);
    // Four items, matching the four positions that RefreshSettings::IntervalAtPosition accepts.
    ComboBox1->addItems({u"Minden indításkor"_s, u"Naponta egyszer"_s, u"Hetente"_s, u"Havonta"_s});
    ComboBox1->setGeometry(145, 38, 146, 24);
    CheckBox1 = new QCheckBox(this);
    CheckBox1->setObjectName(u"CheckBox1"_s);
    CheckBox1->setGeometry(12, 74, 280, 22);
    Button1 = new QPushButton(u"Mégse"_s, this);
    Button1->setObjectName(u"Button1"_s);
    Button1->setGeometry(130, 112, 75, 28);
    Button2 = new QPushButton(u"Ok"_s, this);
    Button2->setObjectName(u"Button2"_s);
    // As the default button, Ok is the one that Enter presses.
    Button2->setDefault(true);
    Button2->setGeometry(216, 112, 75, 28);
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button2, &QPushButton::clicked, this, &QDialog::accept);
}

void TForm13::showEvent(QShowEvent* event)
{
    // The captions are set before the base handler, so the window never appears without them.
    FormShow();
    QDialog::showEvent(event);
}

void TForm13::FormShow()
{
    const bq::MessageTable& texts = bq::Messages();
    Label1->setText(texts.settingsRefreshHeading);
    Label2->setText(texts.settingsRefreshFrequencyLabel);
    CheckBox1->setText(texts.settingsOnlineCorrection);
}
