/*
 * Checks that InstallQtHungarianTexts loads Qt's Hungarian translations into the running
 * application, so standard dialog buttons get Hungarian captions.
 */
#include "core/ui/QtHungarianTexts.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QtTest>

using namespace Qt::StringLiterals;

// Qt's own dialogs and buttons speak Hungarian once the translations are installed.
class QtHungarianTextsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void standardButtonsAreHungarian()
    {
        QVERIFY(InstallQtHungarianTexts(*QCoreApplication::instance()));
        // The buttons are made after the install, so their texts come from the installed
        // translation.
        QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), u"Mégse"_s);
        QCOMPARE(buttons.button(QDialogButtonBox::Save)->text(), u"Mentés"_s);
    }
};

QTEST_MAIN(QtHungarianTextsTest)
#include "QtHungarianTextsTest.moc"
