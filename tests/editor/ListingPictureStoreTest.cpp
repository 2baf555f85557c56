/*
 * Checks that the picture store writes and reads the picture columns of a listings database by row
 * id and column name. The fixture's rows get ids 1 and 2. The first test stores bytes into row 2
 * under each name, then reads them back from row 2 with the name lowercased and from the untouched
 * row 1. The second test passes names that are not picture columns, and an id with no row, and
 * expects both store and load to fail.
 */
#include "editor/pictures/ListingPictureStore.h"
#include "support/ListingsDatabase.h"

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace {

class ListingPictureStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tests address rows by the literal ids 1 and 2, so setup stops unless the inserts
        // return exactly those ids.
        ASSERT_TRUE(listings.created);
        ASSERT_EQ(listings.insert({{u"ProductName"_s, u"first"_s}}), 1);
        ASSERT_EQ(listings.insert({{u"ProductName"_s, u"second"_s}}), 2);
    }

    ListingsDatabase listings;
    // Initialised from listings, so listings must stay declared above this member; members are
    // constructed in declaration order.
    QSqlDatabase db = listings.connection.database();
};

TEST_F(ListingPictureStoreTest, StoresAndLoadsEveryPictureColumnInAnyLetterCase)
{
    const bq::ListingPictureStore store(db);
    const QStringList names = {u"MainPic"_s,   u"Mainpic"_s,   u"smallpic1"_s, u"Smallpic2"_s, u"SMALLPIC3"_s,
                               u"Smallpic4"_s, u"smallPic5"_s, u"Smallpic6"_s, u"Smallpic7"_s};
    for (const QString& name : names) {
        // The bytes contain a NUL and non-ASCII bytes, so an equal read-back shows that binary
        // data is not cut short or altered.
        const QByteArray bytes = "\xFF\xD8 picture of " + name.toUtf8() + QByteArray(1, '\0') + "\xFF\xD9";
        ASSERT_TRUE(store.store(2, name, bytes)) << name.toStdString();
        EXPECT_EQ(*store.load(2, name.toLower()), bytes) << name.toStdString();
        // Row 1 was never written, so the load succeeds with an empty result rather than failing;
        // refusal is reserved for bad columns and rows.
        EXPECT_EQ(store.load(1, name)->size(), 0) << name.toStdString();
    }
}

TEST_F(ListingPictureStoreTest, OtherColumnsAndMissingRowsAreRefused)
{
    const bq::ListingPictureStore store(db);
    // The list includes an ordinary text column, a name carrying SQL text and an empty name, and
    // all three must be refused.
    for (const QString& column : {u"ProductName"_s, u"MainPic = NULL; DROP TABLE MarlioQor; --"_s, u""_s}) {
        EXPECT_FALSE(store.store(1, column, "bytes")) << column.toStdString();
        EXPECT_FALSE(store.load(1, column)) << column.toStdString();
    }
    EXPECT_FALSE(store.store(99, u"MainPic"_s, "bytes"));
    EXPECT_FALSE(store.load(99, u"MainPic"_s));

    // Row 1's name is unchanged, so none of the refused names ran a statement against the table.
    EXPECT_EQ(listings.value(1, u"ProductName"_s).toString(), u"first"_s);
}

} // namespace
