/*
 * Tests BulkFieldRowsFrame built over a default field table and small country and region lists.
 * Controls are found by object name plus row index, such as "mit0" for the first row's field list.
 * "Button1" adds a row and "Button2" removes the last one. The tests check that a field chosen in
 * one row leaves the other rows' lists and comes back when the row changes or goes away. They also
 * check that each field kind gets its own controls, read back by rows(), and that the buttons
 * follow the row count up to 18. init() runs before each slot, so each test starts with a new
 * frame.
 */
#include "bulk/ui/BulkFieldRowsFrame.h"
#include "bulk/BulkFieldTable.h"
#include "core/MessageTable.h"
#include "refdata/ReferenceLists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>

#include <memory>

using namespace Qt::StringLiterals;

// The field rows of the bulk modification: which fields each row's list offers, the controls of
// each kind and what the rows read back.
class BulkFieldRowsFrameTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();

    void aFieldChosenInOneRowLeavesTheOtherListsAndComesBack();
    void rowsGetTheControlsOfTheirKindAndReadBack();
    void theButtonsFollowTheNumberOfRows();

private:
    // Returns null for a row that does not exist, which the removal check relies on.
    QComboBox* fieldList(int row) const { return m_frame->findChild<QComboBox*>(u"mit"_s + QString::number(row)); }
    QStringList itemsOf(int row) const
    {
        QStringList items;
        for (int i = 0; i < fieldList(row)->count(); ++i)
            items.append(fieldList(row)->itemText(i));
        return items;
    }
    QPushButton* button(const char* name) const { return m_frame->findChild<QPushButton*>(QString::fromLatin1(name)); }

    bq::BulkFieldTable m_fields;
    bq::ReferenceLists m_lists;
    std::unique_ptr<BulkFieldRowsFrame> m_frame;
};

void BulkFieldRowsFrameTest::init()
{
    bq::FillMessageTable(bq::Messages(), u"hu"_s, u"http://127.0.0.1:8765"_s);
    m_lists.CountryList = {{0, u"Válasszon"_s, 0}, {506, u"Magyarország"_s, 0}, {507, u"Ausztria"_s, 0}};
    m_lists.RegionList = {{13, u"Pest"_s, 0}, {14, u"Vas"_s, 0}};
    m_frame = std::make_unique<BulkFieldRowsFrame>(m_fields, m_lists);
}

void BulkFieldRowsFrameTest::aFieldChosenInOneRowLeavesTheOtherListsAndComesBack()
{
    QCOMPARE(m_frame->rowCount(), 1);
    QCOMPARE(fieldList(0)->currentIndex(), -1);
    // An empty first row offers all 17 fields and has none selected.
    QCOMPARE(fieldList(0)->count(), 17);

    // The new row picks a free field by itself, "Darabszám", which leaves row 0's list: 17 items
    // become 16.
    button("Button1")->click();
    QCOMPARE(fieldList(1)->currentText(), u"Darabszám"_s);
    QVERIFY(!itemsOf(0).contains(u"Darabszám"_s));
    QCOMPARE(itemsOf(0).size(), 16);

    fieldList(0)->setCurrentIndex(fieldList(0)->findText(u"Fix ár"_s));
    QVERIFY(!itemsOf(1).contains(u"Fix ár"_s));
    button("Button1")->click();
    // The third row gets a field that neither other row holds, and that field leaves both of their
    // lists.
    QCOMPARE(fieldList(2)->currentText(), u"Kikiáltási ár"_s);
    for (int row : {0, 1})
        QVERIFY(!itemsOf(row).contains(u"Kikiáltási ár"_s));

    // Changing a row's field gives the old one back to the others.
    fieldList(1)->setCurrentIndex(fieldList(1)->findText(u"Alcím"_s));
    QVERIFY(itemsOf(0).contains(u"Darabszám"_s));
    QVERIFY(itemsOf(2).contains(u"Darabszám"_s));
    QVERIFY(!itemsOf(2).contains(u"Alcím"_s));
    QCOMPARE(fieldList(0)->currentText(), u"Fix ár"_s);

    // Removing the last row gives its field back.
    button("Button2")->click();
    QCOMPARE(m_frame->rowCount(), 2);
    // After the removal there is no third field list at all.
    QVERIFY(!fieldList(2));
    QVERIFY(itemsOf(0).contains(u"Kikiáltási ár"_s));
    QVERIFY(itemsOf(1).contains(u"Kikiáltási ár"_s));
}

void BulkFieldRowsFrameTest::rowsGetTheControlsOfTheirKindAndReadBack()
{
    // Adds a row when the index is past the end; the new row's automatically chosen field is then
    // replaced by the caption.
    const auto choose = [this](int row, const QString& caption) {
        if (row >= m_frame->rowCount())
            button("Button1")->click();
        fieldList(row)->setCurrentIndex(fieldList(row)->findText(caption));
        QCOMPARE(fieldList(row)->currentText(), caption);
    };
    choose(0, u"Kikiáltási ár"_s);
    auto* operation = m_frame->findChild<QComboBox*>(u"hogyan0"_s);
    QVERIFY(operation);
    QCOMPARE(operation->currentText(), u"Érték"_s);
    operation->setCurrentIndex(operation->findText(u"Növel"_s));
    m_frame->findChild<QLineEdit*>(u"mivel0"_s)->setText(u"100"_s);

    choose(1, u"Az én ajánlatom"_s);
    auto* offer = m_frame->findChild<QComboBox*>(u"mivel1"_s);
    // The offer list has 27 items, the first being "-- --", and none is selected; rows() later
    // reads an empty value for it.
    QCOMPARE(offer->currentIndex(), -1);
    QCOMPARE(offer->itemText(0), u"-- --"_s);
    QCOMPARE(offer->count(), 27);
    QCOMPARE(m_frame->findChild<QCheckBox*>(u"hogyan1"_s)->text(), u" Automatikus elfogadás"_s);

    choose(2, u"Áru helye"_s);
    auto* countries = m_frame->findChild<QComboBox*>(u"hogyan2"_s);
    // Three countries are given but only two are offered: the entry with id 0 is left out, and 506
    // is preselected.
    QCOMPARE(countries->count(), 2);
    QCOMPARE(countries->currentText(), u"Magyarország"_s);
    // Index 1 of the region list is id 14, the region rows() must return.
    m_frame->findChild<QComboBox*>(u"mivel2"_s)->setCurrentIndex(1);
    m_frame->findChild<QLineEdit*>(u"place2"_s)->setText(u"Szombathely"_s);

    choose(3, u"Aukciók időzítése"_s);
    QCOMPARE(m_frame->findChild<QComboBox*>(u"tolas3"_s)->currentIndex(), -1);
    m_frame->findChild<QDateEdit*>(u"hogyan3"_s)->setDate(QDate(2030, 6, 1));
    m_frame->findChild<QTimeEdit*>(u"mivel3"_s)->setTime(QTime(10, 0));
    // Index 1 here becomes the row's operation, "5 perces eltolással", when read back.
    m_frame->findChild<QComboBox*>(u"tolas3"_s)->setCurrentIndex(1);

    choose(4, u"Hosszabítások száma"_s);
    auto* relists = m_frame->findChild<QComboBox*>(u"mivel4"_s);
    QCOMPARE(relists->itemText(relists->count() - 1), u"Amíg el nem adom"_s);

    // A field change takes the old controls away.
    choose(4, u"Aukció időtartama"_s);
    // Exactly one "mivel4" list remains, so the relist list was removed rather than hidden beside
    // the new one.
    QCOMPARE(m_frame->findChildren<QComboBox*>(u"mivel4"_s).size(), 1);
    QCOMPARE(m_frame->findChild<QComboBox*>(u"mivel4"_s)->itemText(11), u"14 nap"_s);

    const QList<bq::BulkFieldRow> rows = m_frame->rows();
    QCOMPARE(rows.size(), 5);
    QCOMPARE(rows.at(0).operation, u"Növel"_s);
    QCOMPARE(rows.at(0).value, u"100"_s);
    QCOMPARE(rows.at(1).value, QString());
    QCOMPARE(rows.at(2).countryId, 506);
    QCOMPARE(rows.at(2).regionId, 14);
    QCOMPARE(rows.at(2).place, u"Szombathely"_s);
    QCOMPARE(rows.at(3).operation, u"5 perces eltolással"_s);
    QCOMPARE(rows.at(3).date, QDate(2030, 6, 1));
    QCOMPARE(rows.at(3).time, QTime(10, 0));
    // No choice was made in the new duration list, so its current item is what rows() returns.
    QCOMPARE(rows.at(4).value, u"1 nap"_s);
}

void BulkFieldRowsFrameTest::theButtonsFollowTheNumberOfRows()
{
    // With only one row there is nothing to remove, so Button2 starts disabled.
    QVERIFY(!button("Button2")->isEnabled());
    // The first row starts without a field, so the seventeen fields fill seventeen more rows.
    for (int added = 0; added < 17; ++added)
        button("Button1")->click();
    QCOMPARE(m_frame->rowCount(), 18);
    QVERIFY(!button("Button1")->isEnabled());
    QVERIFY(button("Button2")->isEnabled());
    // Once all 17 fields are held by the other rows, row 0, which never chose one, has an empty
    // list.
    QCOMPARE(fieldList(0)->count(), 0);
    button("Button1")->click();
    // At 18 rows an add click changes nothing.
    QCOMPARE(m_frame->rowCount(), 18);
    button("Button2")->click();
    QVERIFY(button("Button1")->isEnabled());
    // Removing the last row gives its field back to row 0's list.
    QCOMPARE(fieldList(0)->count(), 1);
}

QTEST_MAIN(BulkFieldRowsFrameTest)
#include "BulkFieldRowsFrameTest.moc"
