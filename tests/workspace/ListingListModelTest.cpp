/*
 * Exercises PagedSqlModel on queries built by ListingListQuery. The tests cover paging over a long
 * list, the grid's column set, searches made by ListingSearchCondition, and a load run beside the
 * progress window with cancel. They also cover cell edits written back to the database. Each test
 * gets a fresh ListingsDatabase and the Hungarian message table.
 */
#include "core/MessageTable.h"
#include "core/ScopedTransaction.h"
#include "core/ScriptedInteraction.h"
#include "support/ListingsDatabase.h"
#include "workspace/HungarianOrder.h"
#include "workspace/ListingLists.h"
#include "workspace/PagedSqlModel.h"
#include "workspace/SearchCondition.h"
#include "workspace/StatusTexts.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

class ListingListModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        bq::FillMessageTable(bq::Messages(), u"hu"_s, u"http://127.0.0.1:8765"_s);
        ASSERT_TRUE(db.created);
        model.setConnection(&db.connection);
    }

    // Loads one tab under the given search, ordered by ProductName, and returns the titles. The
    // editing tab is the default.
    QStringList titles(const std::optional<bq::SqlCondition>& search, int tab = bq::TabEditing)
    {
        EXPECT_TRUE(model.load(bq::ListingListQuery(tab, search, u"ProductName"_s)).ok());
        QStringList names;
        for (int row = 0; row < model.rowCount(); ++row)
            names.append(model.value(row, u"ProductName"_s).toString());
        return names;
    }

    // Turns the Result into an optional and fails the test with the error text when the condition
    // is refused.
    std::optional<bq::SqlCondition> search(int field, int comparison, const QString& text)
    {
        const bq::Result<bq::SqlCondition> condition = bq::ListingSearchCondition(field, comparison, text);
        EXPECT_TRUE(condition.ok()) << condition.errorText().toStdString();
        return condition.ok() ? std::optional<bq::SqlCondition>(*condition) : std::nullopt;
    }

    ListingsDatabase db;
    bq::PagedSqlModel model;
};

TEST_F(ListingListModelTest, ReadsALongListPageByPageInItsOrder)
{
    // All 300 inserts run in one transaction, and the commit is checked before reading.
    bq::ScopedTransaction transaction(db.connection.database());
    for (int i = 0; i < 300; ++i) {
        // Titles run from t299 down to t000, padded to three digits so text order matches number
        // order. ProductQt holds i, so a row's title follows from its quantity: quantity 5 gives
        // t294.
        db.insert({{u"ProductName"_s, u"t%1"_s.arg(299 - i, 3, 10, QChar(u'0'))},
                   {u"ProductQt"_s, i},
                   {u"MainPic"_s, QByteArray(1000, 'x')},
                   {u"Uploaded"_s, i % 3 == 0 ? u"c"_s : u"n"_s}});
    }
    ASSERT_TRUE(transaction.commit());
    // Fatal mode fails the test as soon as the model breaks a QAbstractItemModel rule during the
    // load.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_TRUE(model.load(bq::ListingListQuery(bq::TabEditing, std::nullopt, u"ProductName DESC"_s)).ok());

    ASSERT_EQ(model.rowCount(), 200);
    EXPECT_EQ(model.columnCount(), bq::ListingGridColumns(bq::TabEditing).size());
    // The picture column is not part of the grid, so columnOf returns -1.
    EXPECT_EQ(model.columnOf(u"MainPic"_s), -1);
    // Rows are in order on both sides of a page boundary and at the end.
    for (const int row : {0, 127, 128, 199}) {
        const QString name = model.value(row, u"ProductName"_s).toString();
        const int qt = model.value(row, u"ProductQt"_s).toInt();
        EXPECT_EQ(name, u"t%1"_s.arg(299 - qt, 3, 10, QChar(u'0')));
        if (row > 0) {
            EXPECT_LT(name, model.value(row - 1, u"ProductName"_s).toString());
        }
    }
    // The ID cell of the last row equals the key the model holds for that row.
    EXPECT_EQ(model.data(model.index(199, model.columnOf(u"ID"_s))).toLongLong(), model.keyAt(199));

    // Reloading the same model with the waiting tab replaces the rows, and Mistake is the last
    // column of that grid.
    ASSERT_TRUE(model.load(bq::ListingListQuery(bq::TabWaiting, std::nullopt, u"ProductName"_s)).ok());
    EXPECT_EQ(model.rowCount(), 100);
    EXPECT_EQ(model.fieldAt(model.columnCount() - 1), u"Mistake"_s);
}

TEST_F(ListingListModelTest, SearchesTakeTheTypedTextLiterallyAndIgnoreLetterCase)
{
    db.insert({{u"ProductName"_s, u"Új ÁRVÍZTŰRŐ tükörfúrógép"_s}, {u"Uploaded"_s, u"n"_s}});
    db.insert({{u"ProductName"_s, u"Kid's toy"_s}, {u"Uploaded"_s, u"n"_s}});
    db.insert({{u"ProductName"_s, u"Kids toy"_s}, {u"Uploaded"_s, u"n"_s}});
    db.insert({{u"ProductName"_s, u"árvíztűrő"_s}, {u"Uploaded"_s, u"a"_s}});

    // The title search with the first comparison finds a part of the title regardless of case,
    // accented capitals included. The row in state 'a' is left out of the editing tab.
    EXPECT_EQ(titles(search(0, 0, u"árvíztűrő"_s)), (QStringList{u"Új ÁRVÍZTŰRŐ tükörfúrógép"_s}));
    EXPECT_EQ(titles(search(0, 0, u"kid's"_s)), (QStringList{u"Kid's toy"_s}));
    // The second comparison matches the whole title, so "KIDS TOY" finds "Kids toy" but not "Kid's
    // toy".
    EXPECT_EQ(titles(search(0, 1, u"KIDS TOY"_s)), (QStringList{u"Kids toy"_s}));
    // All three editing rows come back, so the quotes and "OR 1=1" were taken as text and did not
    // change the query.
    EXPECT_EQ(titles(search(0, 2, u"') OR 1=1 --"_s)).size(), 3);
    EXPECT_EQ(titles(search(0, 0, u"árvíztűrő"_s), bq::TabUploaded), (QStringList{u"árvíztűrő"_s}));
}

TEST_F(ListingListModelTest, DescriptionSearchesIgnoreLetterCaseAndCountAMissingDescriptionAsEmpty)
{
    db.insert({{u"ProductName"_s, u"a"_s},
               {u"ProductDesc"_s, u"<p>Régi KERÉKPÁR ANTIK állapotban</p>"_s},
               {u"Uploaded"_s, u"n"_s}});
    db.insert({{u"ProductName"_s, u"b"_s}, {u"ProductDesc"_s, u"kerékpár"_s}, {u"Uploaded"_s, u"n"_s}});
    db.insert({{u"ProductName"_s, u"c"_s}, {u"Uploaded"_s, u"n"_s}});
    db.insert({{u"ProductName"_s, u"d"_s}, {u"ProductDesc"_s, u"Kerékpár antik"_s}, {u"Uploaded"_s, u"a"_s}});

    // Both words must appear together in that order, with case ignored, so only "a" matches. "d"
    // is in the uploaded tab.
    EXPECT_EQ(titles(search(1, 0, u"Kerékpár Antik"_s)), (QStringList{u"a"_s}));
    EXPECT_EQ(titles(search(1, 0, u"KERÉKPÁR"_s)), (QStringList{u"a"_s, u"b"_s}));
    // An empty text also matches "c", which has no description.
    EXPECT_EQ(titles(search(1, 0, u""_s)), (QStringList{u"a"_s, u"b"_s, u"c"_s}));
    // Unaccented text does not match the accented description.
    EXPECT_EQ(titles(search(1, 0, u"kerekpar"_s)), QStringList());
    // The third comparison of a description tests inequality.
    EXPECT_EQ(titles(search(1, 2, u"KERÉKPÁR"_s)), (QStringList{u"a"_s, u"c"_s}));
    EXPECT_EQ(titles(search(1, 0, u"antik"_s), bq::TabUploaded), (QStringList{u"d"_s}));
}

// A window's list is read on a thread while the progress window shows. Meanwhile the model leaves
// the connection alone: rows read before still show, the others show empty, and another load is
// refused. "Mégse" leaves the list empty, and the next load works.
TEST_F(ListingListModelTest, AWindowsListIsReadBesideTheProgressWindowAndCanBeCancelled)
{
    {
        bq::ScopedTransaction transaction(db.connection.database());
        for (int i = 0; i < 300; ++i) {
            // Titles alternate between "Év" and "ev" with a number, so each one contains a space.
            const QString title = (i % 2 ? u"Év "_s : u"ev "_s) + QString::number(i);
            db.insert({{u"ProductName"_s, title},
                       {u"ProductDesc"_s, QString(i % 3 ? u"Régi kerékpár"_s : u"lámpa"_s)},
                       {u"Uploaded"_s, u"n"_s}});
        }
        ASSERT_TRUE(transaction.commit());
    }
    const bq::PagedQuery query
        = bq::ListingListQuery(bq::TabEditing, search(1, 0, u"KERÉKPÁR"_s), bq::HungarianOrderClause(u"ProductName"_s));
    ASSERT_TRUE(model.load(query).ok());
    // Keys from a plain load without progress are the reference for the loads that follow.
    const QList<qint64> directKeys = model.keys();
    ASSERT_EQ(directKeys.size(), 200);
    const QString firstTitle = model.value(0, u"ProductName"_s).toString();

    // A delay of 0 ms makes the progress window show at once. The delay is set back to -1 at the
    // end.
    bq::SetListProgressAfter(std::chrono::milliseconds(0));
    bq::ScriptedInteraction ui;
    bool checkedWhileReading = false;
    // The sink runs when progress begins, while the rows are still being read.
    ui.setProgressSink([&](const bq::ScriptedInteraction::ProgressEvent& event) {
        if (event.kind != bq::ScriptedInteraction::ProgressEvent::Kind::Begin)
            return;
        EXPECT_EQ(model.value(0, u"ProductName"_s).toString(), firstTitle);
        // Row 150 has not been read yet, so its value is invalid.
        EXPECT_FALSE(model.value(150, u"ProductName"_s).isValid());
        // A second load during the read is refused with the in-progress text.
        EXPECT_EQ(model.load(query).errorText(), bq::ListInProgressText());
        checkedWhileReading = true;
    });
    ASSERT_TRUE(model.load(query, ui).ok());
    EXPECT_TRUE(checkedWhileReading);
    EXPECT_EQ(model.keys(), directKeys);
    // Once the read ends, row 150 holds a real title, which contains a space.
    EXPECT_TRUE(model.value(150, u"ProductName"_s).toString().contains(u' '));
    ASSERT_EQ(ui.progress().size(), 2);
    EXPECT_EQ(ui.progress().first().label, bq::ListInProgressText());

    ui.setProgressSink({});
    // Cancelling makes the load fail with the cancelled text, leaves no rows, and sets
    // loadCancelled.
    ui.setCancelOpenEndedProgress(true);
    EXPECT_EQ(model.load(query, ui).errorText(), bq::ListCancelledText());
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_FALSE(model.isLoaded());
    EXPECT_TRUE(model.loadCancelled());

    ui.setCancelOpenEndedProgress(false);
    // Without the cancel, the next load succeeds, returns the same keys and clears the cancelled
    // flag.
    ASSERT_TRUE(model.load(query, ui).ok());
    EXPECT_EQ(model.keys(), directKeys);
    EXPECT_FALSE(model.loadCancelled());
    bq::SetListProgressAfter(std::chrono::milliseconds(-1));
}

TEST_F(ListingListModelTest, PriceSearchesCompareNumbersAndRefuseOtherText)
{
    db.insert({{u"ProductName"_s, u"a"_s}, {u"ProductFixPrice"_s, 999}, {u"Uploaded"_s, u"n"_s}});
    db.insert({{u"ProductName"_s, u"b"_s}, {u"ProductFixPrice"_s, 1000}, {u"Uploaded"_s, u"n"_s}});
    db.insert({{u"ProductName"_s, u"c"_s}, {u"ProductFixPrice"_s, 1001}, {u"Uploaded"_s, u"n"_s}});

    // The first comparison keeps prices up to 1000, the second only 1000 with the surrounding
    // spaces trimmed, and the third 1000 and above.
    EXPECT_EQ(titles(search(3, 0, u"1000"_s)), (QStringList{u"a"_s, u"b"_s}));
    EXPECT_EQ(titles(search(3, 1, u" 1000 "_s)), (QStringList{u"b"_s}));
    EXPECT_EQ(titles(search(3, 2, u"1000"_s)), (QStringList{u"b"_s, u"c"_s}));

    // A word, digits split by a space, and a number followed by SQL are each refused with a
    // message that names the typed text.
    for (const QString& text : {u"ezer"_s, u"10 00"_s, u"1000 OR 1=1"_s}) {
        const bq::Result<bq::SqlCondition> refused = bq::ListingSearchCondition(3, 0, text);
        ASSERT_FALSE(refused.ok());
        EXPECT_EQ(refused.errorText(), bq::PriceSearchNotANumber(text));
    }
}

TEST_F(ListingListModelTest, EditedCellsAreStoredAndNumbersChecked)
{
    const qint64 id = db.insert({{u"ProductName"_s, u"régi"_s}, {u"ProductQt"_s, 1}, {u"Uploaded"_s, u"n"_s}});
    // Editing needs the editable fields, the integer fields and the enabled switch, all set before
    // the load.
    model.setEditableFields(bq::ListingGridColumns(bq::TabEditing));
    model.setIntegerFields(bq::ListingIntegerColumns());
    model.setEditingEnabled(true);
    ASSERT_TRUE(model.load(bq::ListingListQuery(bq::TabEditing, std::nullopt, u"ProductName"_s)).ok());
    QSignalSpy refused(&model, &bq::PagedSqlModel::editFailed);

    EXPECT_TRUE(model.setData(model.index(0, model.columnOf(u"ProductName"_s)), u"új 'név'"_s));
    // "sok" is not an integer, so the edit is refused and editFailed is emitted once. The stored 1
    // stays until the next edit.
    EXPECT_FALSE(model.setData(model.index(0, model.columnOf(u"ProductQt"_s)), u"sok"_s));
    EXPECT_TRUE(model.setData(model.index(0, model.columnOf(u"ProductQt"_s)), u"12"_s));

    EXPECT_EQ(refused.count(), 1);
    EXPECT_EQ(db.value(id, u"ProductName"_s).toString(), u"új 'név'"_s);
    EXPECT_EQ(db.value(id, u"ProductQt"_s).toInt(), 12);
    // The model shows the new quantity without a reload.
    EXPECT_EQ(model.value(0, u"ProductQt"_s).toInt(), 12);
}

} // namespace
