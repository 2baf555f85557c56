/*
 * Builds the about box in code and stacks it in a vertical layout: a bold product name four points
 * larger than the default font, the version text from bq::VersionText, and a right-aligned OK
 * button that accepts the dialog.
 */
#include "core/ui/TForm14.h"

#include "core/AppVersion.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TForm14::TForm14(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"TForm14"_s);
    setWindowTitle(u"Névjegy"_s);
    auto* layout = new QVBoxLayout(this);
    ProductName = new QLabel(u"Brontal Qor"_s, this);
    ProductName->setObjectName(u"ProductName"_s);
    QFont font = ProductName->font();
    font.setBold(true);
    font.setPointSize(font.pointSize() + 4);
    ProductName->setFont(font);
    Version = new QLabel(QString(bq::VersionText), this);
    Version->setObjectName(u"Version"_s);
    auto* ok = new QPushButton(u"OK"_s, this);
    ok->setObjectName(u"OKButton"_s);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ProductName);
    layout->addWidget(Version);
    layout->addWidget(ok, 0, Qt::AlignRight);
}
