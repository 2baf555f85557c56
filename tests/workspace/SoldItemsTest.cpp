/*
 * Tests the sold-items list on a real Sold database. Rows go into QorSold, are listed through
 * SoldListQuery into a PagedSqlModel and are read back as their Procod values in order. SetUp
 * fills the Hungarian message table and binds the model to the fixture's connection, so each test
 * works on its own database. The sort test uses SoldSortState on its own.
 */
#include "workspace/SoldItems.h"
#include "core/MessageTable.h"
#include "support/ListingsDatabase.h"
#include "workspace/PagedSqlModel.h"
#include "workspace/SearchCondition.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class SoldItemsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        bq::FillMessageTable(bq::Messages(), u"hu"_s, u"http://127.0.0.1:8765"_s);
        ASSERT_TRUE(db.created);
        model.setConnection(&db.connection);
    }

    qint64 sold(qint64 code, const QString& name, const QString& status, int deleted = 0)
    {
        // Inserts one QorSold row. The buyer name is "Vevő " plus the product name, so a search on
        // the buyer field can be aimed at particular rows.
        return db.insert({{u"Procod"_s, code},
                          {u"ProductName"_s, name},
                          {u"CustRealName"_s, QString(u"Vevő "_s + name)},
                          {u"Status"_s, status},
                          {u"deleted"_s, deleted}},
                         u"QorSold"_s);
    }

    QList<qint64> codes(const std::optional<bq::SqlCondition>& search, const QString& order)
    {
        // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
        // returning void.
        EXPECT_TRUE(model.load(bq::SoldListQuery(search, order)).ok());
        QList<qint64> result;
        for (int row = 0; row < model.rowCount(); ++row)
            result.append(model.value(row, u"Procod"_s).toLongLong());
        return result;
    }

    ListingsDatabase db{bq::DatabaseKind::Sold};
    bq::PagedSqlModel model;
};

TEST_F(SoldItemsTest, TheViewHidesDeletedRowsAlsoWhileSearching)
{
    sold(1, u"alma"_s, u"Postázva"_s);
    sold(2, u"almás pite"_s, u"Befejezve"_s);
    // Row 3 has deleted = 1, so it must stay out of every list below, with or without a search.
    sold(3, u"alma"_s, u"Postázva"_s, 1);

    EXPECT_EQ(codes(std::nullopt, u"Procod ASC"_s), (QList<qint64>{1, 2}));
    EXPECT_EQ(codes(bq::SoldSearchCondition(0, 0, u"ALM"_s), u"Procod ASC"_s), (QList<qint64>{1, 2}));
    // Only code 1 is found. The deleted row 3 has the same buyer name, and row 2's buyer "Vevő
    // almás pite" is not matched.
    EXPECT_EQ(codes(bq::SoldSearchCondition(2, 1, u"vevő alma"_s), u"Procod ASC"_s), (QList<qint64>{1}));
    // The row whose name contains "pite" is left out and the deleted row stays hidden, which
    // leaves code 1.
    EXPECT_EQ(codes(bq::SoldSearchCondition(0, 2, u"pite"_s), u"Procod ASC"_s), (QList<qint64>{1}));
}

TEST_F(SoldItemsTest, TitleClicksSwitchBetweenTheAscendingAndDescendingIndexes)
{
    bq::SoldSortState sort;
    EXPECT_EQ(sort.clickTitle(u"ProductName"_s), u"ProductName ASC"_s);
    EXPECT_EQ(sort.activeIndex(), u"ProductName_asc"_s);
    EXPECT_EQ(sort.clickTitle(u"ProductName"_s), u"ProductName DESC"_s);
    EXPECT_EQ(sort.clickTitle(u"ProductName"_s), u"ProductName ASC"_s);
    // After an ascending order on one column, another column sorts descending.
    EXPECT_EQ(sort.clickTitle(u"Procod"_s), u"Procod DESC"_s);
    // After a descending order, the next new column sorts ascending.
    EXPECT_EQ(sort.clickTitle(u"Status"_s), u"Status ASC"_s);
}

TEST_F(SoldItemsTest, DeletesSelectedAndFinishedItems)
{
    sold(1, u"a"_s, u"Postázva"_s);
    sold(2, u"b"_s, u"Befejezve"_s);
    sold(3, u"c"_s, u"Utalásra vár"_s);
    sold(4, u"d"_s, u"Befejezve"_s);

    ASSERT_TRUE(bq::DeleteSoldItems(db.connection, {3}).ok());
    EXPECT_EQ(codes(std::nullopt, u"Procod ASC"_s), (QList<qint64>{1, 2, 4}));
    // Removes the "Befejezve" rows 2 and 4. Row 3 is already deleted, so only code 1 is left.
    ASSERT_TRUE(bq::DeleteFinishedSoldItems(db.connection).ok());
    EXPECT_EQ(codes(std::nullopt, u"Procod ASC"_s), (QList<qint64>{1}));
}

} // namespace
