#include "core/ui/AboutBox.h"

#include "core/AppVersion.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

AboutBox::AboutBox(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"TForm14"_s);
    setWindowTitle(u"Névjegy"_s);
    auto* layout = new QVBoxLayout(this);
    productNameLabel = new QLabel(u"Brontal Qor"_s, this);
    productNameLabel->setObjectName(u"ProductName"_s);
    QFont font = productNameLabel->font();
    font.setBold(true);
    font.setPointSize(font.pointSize() + 4);
    productNameLabel->setFont(font);
    versionLabel = new QLabel(QString(bq::VersionText), this);
    versionLabel->setObjectName(u"Version"_s);
    auto* ok = new QPushButton(u"OK"_s, this);
    ok->setObjectName(u"OKButton"_s);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(productNameLabel);
    layout->addWidget(versionLabel);
    layout->addWidget(ok, 0, Qt::AlignRight);
}
