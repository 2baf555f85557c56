#include "workspace/HungarianOrder.h"
#include "support/ListingsDatabase.h"
#include "workspace/PagedSqlModel.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QStringList titlesInOrder(ListingsDatabase& db, const QString& order)
{
    bq::PagedSqlModel model;
    model.setConnection(&db.connection);
    bq::PagedQuery query{u"MarlioQor"_s, u"ID"_s, {u"ProductName"_s}, {}, bq::HungarianOrderClause(order)};
    EXPECT_TRUE(model.load(query).ok());
    QStringList titles;
    for (int row = 0; row < model.rowCount(); ++row)
        titles.append(model.value(row, u"ProductName"_s).toString());
    return titles;
}

TEST(HungarianOrderTest, SortsTextColumnsInHungarianAlphabeticalOrder)
{
    ListingsDatabase db;
    ASSERT_TRUE(db.created);
    for (const QString& title :
         {u"Zsák"_s, u"Cukor"_s, u"Ózd"_s, u"Csiga"_s, u"alma"_s, u"Zebra"_s, u"Árvíztűrő"_s, u"Olló"_s, u"Czeh"_s})
        db.insert({{u"ProductName"_s, title}});
    const QStringList hungarian{u"alma"_s, u"Árvíztűrő"_s, u"Cukor"_s, u"Czeh"_s, u"Csiga"_s,
                                u"Olló"_s, u"Ózd"_s,       u"Zebra"_s, u"Zsák"_s};
    EXPECT_EQ(titlesInOrder(db, u"ProductName"_s), hungarian);
    QStringList descending = hungarian;
    std::reverse(descending.begin(), descending.end());
    EXPECT_EQ(titlesInOrder(db, u"ProductName DESC"_s), descending);
}

TEST(HungarianOrderTest, LeavesNumberColumnsAndOtherOrdersAlone)
{
    EXPECT_EQ(bq::HungarianOrderClause(u"ProductName ASC"_s), u"hungarian_key(ProductName) ASC"_s);
    EXPECT_EQ(bq::HungarianOrderClause(u"ProductQt DESC"_s), u"ProductQt DESC"_s);
    EXPECT_EQ(bq::HungarianOrderClause(u"Mistake DESC"_s), u"hungarian_key(Mistake) DESC"_s);
    EXPECT_EQ(bq::HungarianOrderClause(QString()), QString());
}

} // namespace
