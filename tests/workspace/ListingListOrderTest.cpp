// The lists keep the order the database gave them before the list index and the sort in memory:
// each order of a title click, each kind of search, rows with equal texts and equal numbers.
#include "core/ListingListIndex.h"
#include "core/ScopedTransaction.h"
#include "core/ScriptedInteraction.h"
#include "support/ListingsDatabase.h"
#include "workspace/HungarianOrder.h"
#include "workspace/ListingLists.h"
#include "workspace/PagedSqlModel.h"
#include "workspace/SearchCondition.h"
#include "workspace/UnicodeLower.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

#include <iterator>

using namespace Qt::StringLiterals;

namespace {

// Texts that the Hungarian order ranks equal (letter case) or close (accents, "cs" after "cz"),
// missing and empty ones, and exact duplicates.
const QVariant kTexts[]
    = {u"alma"_s,  u"Alma"_s,  u"ALMA"_s, u"álma"_s,  u"Álma"_s, u"cukor"_s, u"Csiga"_s, u"csiga"_s, u"czeh"_s,
       u"dzsem"_s, u"Dzsem"_s, u""_s,     QVariant(), u"zsák"_s, u"Zsák"_s,  u"ő"_s,     u"Ö"_s,     u"telefon alma"_s};

// The fixture gives 400 rows whose columns cycle through kTexts with different steps. Every text
// repeats many times, so each order meets ties.
class ListingListOrderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.created);
        bq::ScopedTransaction transaction(db.connection.database());
        // The number of texts in kTexts.
        const int textCount = static_cast<int>(std::size(kTexts));
        for (int i = 0; i < 400; ++i) {
            // Each column uses its own step and offset, so equal titles sit beside different
            // subtitles, faults and descriptions.
            db.insert({{u"ProductName"_s, kTexts[(i * 7) % textCount]},
                       {u"Subtitle"_s, kTexts[(i * 5 + 3) % textCount]},
                       {u"Mistake"_s, kTexts[(i * 11 + 1) % textCount]},
                       {u"ProductDesc"_s, kTexts[(i * 3 + 2) % textCount]},
                       {u"ProductUpsetPrice"_s, 100 * (i % 3)},
                       {u"Category"_s, i % 4},
                       {u"Uploaded"_s, i % 5 == 0 ? u"c"_s : u"n"_s}});
        }
        ASSERT_TRUE(transaction.commit());
    }

    // The keys as the database orders them with the order alone, read through the state index
    // as files without the list and search indexes are read.
    QList<qint64> databaseOrder(int tab, const std::optional<bq::SqlCondition>& search, const QString& order)
    {
        // Both indexes are dropped so the database sorts from the ORDER BY alone.
        QSqlQuery drop(db.connection.database());
        EXPECT_TRUE(drop.exec(u"DROP INDEX IF EXISTS "_s + QString::fromLatin1(bq::ListingListIndexName)));
        EXPECT_TRUE(drop.exec(u"DROP INDEX IF EXISTS "_s + QString::fromLatin1(bq::ListingSearchIndexName)));
        // The search conditions and hungarian_key need these functions on the connection before
        // the raw query can run.
        bq::InstallUnicodeLower(db.connection.database());
        bq::InstallHungarianOrder(db.connection.database());
        const bq::PagedQuery list = bq::ListingListQuery(tab, search, order);
        QSqlQuery query(db.connection.database());
        // Uses the same condition, bind values and order as the model's query.
        EXPECT_TRUE(query.prepare(u"SELECT ID FROM MarlioQor WHERE "_s + list.condition.sql + u" ORDER BY "_s + order));
        for (const QVariant& value : list.condition.values)
            query.addBindValue(value);
        EXPECT_TRUE(query.exec());
        QList<qint64> keys;
        while (query.next())
            keys.append(query.value(0).toLongLong());
        return keys;
    }

    ListingsDatabase db;
};

TEST_F(ListingListOrderTest, EveryOrderAndSearchKeepsTheOrderOfTheDatabaseSortIncludingTies)
{
    const QString orders[] = {
        bq::HungarianOrderClause(u"ProductName"_s),
        bq::HungarianOrderClause(u"ProductName DESC"_s),
        bq::HungarianOrderClause(u"Subtitle ASC"_s),
        bq::HungarianOrderClause(u"Subtitle DESC"_s),
        u"ProductName"_s,
        u"ProductName DESC"_s,
        u"ProductUpsetPrice DESC"_s,
        u"ProductUpsetPrice ASC"_s,
        u"Category"_s,
        u"Mistake DESC"_s,
        u"ID DESC"_s,
    };
    // Dereferencing assumes each search is accepted. Field 4 with "100" gives a number search.
    const std::optional<bq::SqlCondition> searches[] = {
        std::nullopt,
        *bq::ListingSearchCondition(0, 0, u"ALMA"_s),
        *bq::ListingSearchCondition(0, 2, u"alma"_s),
        *bq::ListingSearchCondition(4, 0, u"100"_s),
        *bq::ListingSearchCondition(1, 0, u"ALMA"_s),
    };
    for (const int tab : {bq::TabEditing, bq::TabWaiting}) {
        for (const QString& order : orders) {
            for (const std::optional<bq::SqlCondition>& search : searches) {
                SCOPED_TRACE(QString(order + u" / "_s + (search ? search->sql : u"-"_s)).toStdString());
                // databaseOrder drops the indexes, so the reference is read first.
                // EnsureListingListIndex then rebuilds them before the model and the visitor read.
                const QList<qint64> expected = databaseOrder(tab, search, order);
                ASSERT_GT(expected.size(), 0);
                bq::ScriptedInteraction ui;
                ASSERT_TRUE(bq::EnsureListingListIndex(db.connection.database(), ui).ok());
                bq::PagedSqlModel model;
                model.setConnection(&db.connection);
                ASSERT_TRUE(model.load(bq::ListingListQuery(tab, search, order)).ok());
                // The model must return exactly the database's sequence, ties included.
                EXPECT_EQ(model.keys(), expected);

                QList<qint64> printed;
                // VisitListingLines walks the same tab, search and order. Only the ids are
                // collected.
                ASSERT_TRUE(
                    bq::VisitListingLines(db.connection, tab, search, order,
                                          [&printed](qint64 id, QByteArrayView, QByteArrayView) { printed.append(id); })
                        .ok());
                EXPECT_EQ(printed, expected);
            }
        }
    }
}

TEST_F(ListingListOrderTest, AFailedListQueryReportsTheEnginesError)
{
    bq::PagedSqlModel model;
    model.setConnection(&db.connection);
    for (const QString& order :
         QStringList{u"NoSuchColumn"_s, bq::HungarianOrderClause(u"Subtitle"_s) + u", NoSuchColumn"_s}) {
        const bq::Status loaded = model.load(bq::ListingListQuery(bq::TabEditing, std::nullopt, order));
        ASSERT_FALSE(loaded.ok());
        // The error text carries the engine's message naming the column, and the model keeps no
        // rows.
        EXPECT_TRUE(loaded.errorText().contains(u"NoSuchColumn"_s)) << loaded.errorText().toStdString();
        EXPECT_EQ(model.rowCount(), 0);
    }
}

} // namespace
