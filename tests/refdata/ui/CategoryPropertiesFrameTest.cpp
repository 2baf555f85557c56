/*
 * Checks CategoryPropertiesFrame, a scroll area that builds a label and an input control for each
 * property of the category at a given position in the list, reads the entered values back, shows
 * given values and clears its controls. QtTest runs init before each slot, so every test starts
 * with a fresh set of lists and a newly shown frame. Tests find the controls by the object names
 * csplabelN, cspeditN and cspcomboN, where N is the property id. The cases cover the two-column
 * layout, how mandatory labels look, the initial state of the controls, when the frame scrolls,
 * reading back values, the mandatory check, showing values and rebuilding after a clear.
 */
#include "refdata/ui/CategoryPropertiesFrame.h"
#include "refdata/ReferenceLists.h"

#include "support/PropertyFixtures.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

using propertyfixtures::category;
using propertyfixtures::describe;

class CategoryPropertiesFrameTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();

    void sixteenthPropertyStartsTheSecondColumn();
    void mandatoryLabelIsBoldWithStarOptionalIsPlain();
    void dropDownsStartUnselectedAndEditsEmpty();
    void scrollsOnlyWhenTheControlsDoNotFit();
    void readsBackEnteredValuesInPropertyOrder();
    void mandatoryCheckFollowsTheControls();
    void showingValuesSelectsOptionsByIdAndFillsEdits();
    void clearingFreesEveryControlAndAllowsABuildAgain();

private:
    // Returns null when the frame has no child of that type and name, which the tests use to check
    // that a control is absent.
    template <typename T> T* control(const QString& name) const { return m_frame->findChild<T*>(name); }

    bq::ReferenceLists m_lists;
    std::unique_ptr<CategoryPropertiesFrame> m_frame;
};

// Position 0: 16 properties, 1 a mandatory list (options 7, 8, 7 again), 2 an optional text,
// 3 a mandatory text, 4..16 optional texts. Position 1: no properties. Position 2: 31 texts.
void CategoryPropertiesFrameTest::init()
{
    // Rebuilt before each slot so that no test sees another test's lists.
    m_lists = bq::ReferenceLists();
    QList<qint32> sixteen;
    QList<qint32> thirtyOne;
    for (qint32 id = 1; id <= 31; ++id) {
        // Every property starts as free text with both numbers zero. Property 1 becomes a list
        // with both numbers set to 1 and three options, two of which share id 7. Property 3 gets
        // feature 1, which makes it mandatory.
        bq::CategoryPropertyDefinition definition{id, u"Tulajdonság %1"_s.arg(id), 0, 0, {}};
        if (id == 1) {
            definition = {1, u"Méret"_s, 1, 1, {{7, u"Kicsi"_s}, {8, u"Nagy"_s}, {7, u"Kicsi (új)"_s}}};
        } else if (id == 3) {
            definition.feature = 1;
        }
        m_lists.PropertyDefinitionList.append(definition);
        if (id <= 16)
            sixteen.append(id);
        thirtyOne.append(id);
    }
    m_lists.CategoryList = {category(10, sixteen), category(20, {}), category(30, thirtyOne)};
    // Called once both lists are filled and before the frame is built from them.
    m_lists.reindex();
    m_frame = std::make_unique<CategoryPropertiesFrame>(m_lists);
    m_frame->show();
}

void CategoryPropertiesFrameTest::sixteenthPropertyStartsTheSecondColumn()
{
    m_frame->BuildCSPControls(0);
    const QLabel* label = control<QLabel>(u"csplabel16"_s);
    const QLineEdit* edit = control<QLineEdit>(u"cspedit16"_s);
    QVERIFY(label && edit);
    // Property 16 opens the second column at x 312, on the first row's y of 27.
    QCOMPARE(label->geometry().topLeft(), QPoint(312, 27));
    QCOMPARE(edit->geometry().topLeft(), QPoint(420, 27));
    QCOMPARE(edit->width(), 177);

    const QLabel* fifteenth = control<QLabel>(u"csplabel15"_s);
    QVERIFY(fifteenth);
    // Property 15 is the last row of the first column, at y 377. That is 27 + 14 × 25, so rows are
    // 25 pixels apart.
    QCOMPARE(fifteenth->geometry().topLeft(), QPoint(12, 377));
    // Controls sit 108 pixels to the right of their labels: 12 + 108 = 120 in the first column and
    // 312 + 108 = 420 in the second.
    QCOMPARE(control<QComboBox>(u"cspcombo1"_s)->geometry().topLeft(), QPoint(120, 27));
}

void CategoryPropertiesFrameTest::mandatoryLabelIsBoldWithStarOptionalIsPlain()
{
    m_frame->BuildCSPControls(0);
    const QLabel* mandatory = control<QLabel>(u"csplabel3"_s);
    const QLabel* optional = control<QLabel>(u"csplabel2"_s);
    QVERIFY(mandatory && optional);
    // A mandatory property gets a star before the colon and a bold font.
    QCOMPARE(mandatory->text(), u"Tulajdonság 3*:"_s);
    QVERIFY(mandatory->font().bold());
    QCOMPARE(optional->text(), u"Tulajdonság 2:"_s);
    QVERIFY(!optional->font().bold());
}

void CategoryPropertiesFrameTest::dropDownsStartUnselectedAndEditsEmpty()
{
    m_frame->BuildCSPControls(0);
    const QComboBox* combo = control<QComboBox>(u"cspcombo1"_s);
    QVERIFY(combo);
    QVERIFY(!combo->isEditable());
    // Both options with id 7 are listed, so the count is 3.
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->itemText(1), u"Nagy"_s);
    // Nothing is preselected, so a value must be chosen before one is read back.
    QCOMPARE(combo->currentIndex(), -1);
    QCOMPARE(combo->currentText(), QString());
    // A property with options gets only a combo box, and a free-text one only a line edit.
    QVERIFY(!control<QLineEdit>(u"cspedit1"_s));
    QVERIFY(!control<QComboBox>(u"cspcombo2"_s));
    QCOMPARE(control<QLineEdit>(u"cspedit2"_s)->text(), QString());
}

void CategoryPropertiesFrameTest::scrollsOnlyWhenTheControlsDoNotFit()
{
    // The frame's fixed size, against which fitting is judged.
    QCOMPARE(m_frame->size(), QSize(619, 419));
    m_frame->BuildCSPControls(0);
    QCoreApplication::processEvents();
    QCOMPARE(m_frame->horizontalScrollBar()->maximum(), 0);
    // Sixteen properties fit in two columns, so neither scroll bar has any range.
    QCOMPARE(m_frame->verticalScrollBar()->maximum(), 0);

    m_frame->BuildCSPControls(2);
    QCoreApplication::processEvents();
    QVERIFY(control<QLineEdit>(u"cspedit31"_s));
    // Thirty-one properties need more columns than fit, so the frame scrolls sideways.
    QVERIFY(m_frame->horizontalScrollBar()->maximum() > 0);
    m_frame->horizontalScrollBar()->setValue(m_frame->horizontalScrollBar()->maximum());
    const QLineEdit* last = control<QLineEdit>(u"cspedit31"_s);
    // After scrolling fully right, the last edit, moved by the content widget's offset, lies
    // inside the viewport.
    QVERIFY(m_frame->viewport()->rect().contains(last->geometry().translated(m_frame->widget()->pos())));
}

void CategoryPropertiesFrameTest::readsBackEnteredValuesInPropertyOrder()
{
    m_frame->BuildCSPControls(0);
    // Controls left untouched give no values at all.
    QCOMPARE(describe(m_frame->CollectCSPValues(0).value()), QString());

    control<QLineEdit>(u"cspedit16"_s)->setText(u"utolsó"_s);
    control<QLineEdit>(u"cspedit3"_s)->setText(u"O'Neil; a:b"_s);
    control<QComboBox>(u"cspcombo1"_s)->setCurrentIndex(1);
    // Values come in property id order, whatever order they were entered in. A combo gives its
    // option id, and text is kept as typed.
    QCOMPARE(describe(m_frame->CollectCSPValues(0).value()), u"1=8 | 3=O'Neil; a:b | 16=utolsó"_s);

    control<QComboBox>(u"cspcombo1"_s)->setCurrentIndex(2);
    // Index 2 is the second option with id 7, so it reads back as 7.
    QCOMPARE(m_frame->CollectCSPValues(0).value().first().value, u"7"_s);

    // The position with no properties returns no value instead of an empty list.
    QVERIFY(!m_frame->CollectCSPValues(1).has_value());
}

void CategoryPropertiesFrameTest::mandatoryCheckFollowsTheControls()
{
    m_frame->BuildCSPControls(0);
    control<QLineEdit>(u"cspedit2"_s)->setText(u"csak az opcionális"_s);
    // Filling only the optional edit does not count.
    QVERIFY(!m_frame->MandatoryCSPFilled(0));
    control<QComboBox>(u"cspcombo1"_s)->setCurrentIndex(0);
    QVERIFY(!m_frame->MandatoryCSPFilled(0));
    control<QLineEdit>(u"cspedit3"_s)->setText(u"x"_s);
    // Both mandatory properties, the combo 1 and the edit 3, must be set.
    QVERIFY(m_frame->MandatoryCSPFilled(0));
    // A category without properties always passes the check.
    QVERIFY(m_frame->MandatoryCSPFilled(1));
}

void CategoryPropertiesFrameTest::showingValuesSelectsOptionsByIdAndFillsEdits()
{
    m_frame->BuildCSPControls(0);
    QComboBox* combo = control<QComboBox>(u"cspcombo1"_s);

    // Values are matched by property id. Id 99 has no definition, and id 20 has no control for
    // this category, so both are skipped.
    m_frame->ShowCSPValues({{1, u"8"_s}, {2, u"piros"_s}, {99, u"nincs ilyen"_s}, {20, u"nincs vezérlő"_s}});
    QCOMPARE(combo->currentIndex(), 1);
    QCOMPARE(control<QLineEdit>(u"cspedit2"_s)->text(), u"piros"_s);

    m_frame->ShowCSPValues({{1, u"7"_s}});
    // Id 7 selects index 2, the later of the two options with that id.
    QCOMPARE(combo->currentIndex(), 2);

    for (const QString& value : {u"abc"_s, u"9"_s, QString()}) {
        combo->setCurrentIndex(0);
        m_frame->ShowCSPValues({{1, value}});
        // A non-number, an id no option has and an empty value all clear the selection, even when
        // an option was selected before.
        QVERIFY2(combo->currentIndex() == -1, qPrintable(value));
        QCOMPARE(combo->currentText(), QString());
    }
}

void CategoryPropertiesFrameTest::clearingFreesEveryControlAndAllowsABuildAgain()
{
    m_frame->BuildCSPControls(0);
    control<QLineEdit>(u"cspedit2"_s)->setText(u"régi érték"_s);
    m_frame->ClearCSPControls();
    // Clearing removes every child of the content widget, labels included.
    QVERIFY(m_frame->widget()->children().isEmpty());
    QVERIFY(!control<QLabel>(u"csplabel1"_s));

    m_frame->BuildCSPControls(0);
    QCOMPARE(m_frame->widget()->findChildren<QLabel*>().size(), 16);
    // A rebuild creates new controls, so the earlier text is gone.
    QCOMPARE(control<QLineEdit>(u"cspedit2"_s)->text(), QString());
}

// Supplies main for this QtTest class. The moc include that follows is needed because the Q_OBJECT
// class is declared in this file.
QTEST_MAIN(CategoryPropertiesFrameTest)
#include "CategoryPropertiesFrameTest.moc"
