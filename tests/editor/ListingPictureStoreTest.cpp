#include "editor/pictures/ListingPictureStore.h"

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace {

class ListingPictureStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"picture-store-test"_s);
        db.setDatabaseName(dir.filePath(u"TmpDB_a.vdb"_s));
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(u"CREATE TABLE MarlioQor (ID INTEGER PRIMARY KEY AUTOINCREMENT, ProductName TEXT, "
                               "MainPic BLOB, Smallpic1 BLOB, Smallpic2 BLOB, Smallpic3 BLOB, Smallpic4 BLOB, "
                               "Smallpic5 BLOB, Smallpic6 BLOB, Smallpic7 BLOB)"_s));
        ASSERT_TRUE(query.exec(u"INSERT INTO MarlioQor (ProductName) VALUES ('first'), ('second')"_s));
    }
    void TearDown() override
    {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(u"picture-store-test"_s);
    }

    QTemporaryDir dir;
    QSqlDatabase db;
};

TEST_F(ListingPictureStoreTest, StoresAndLoadsEveryPictureColumnInAnyLetterCase)
{
    const bq::ListingPictureStore store(db);
    const QStringList names = {u"MainPic"_s,   u"Mainpic"_s,   u"smallpic1"_s, u"Smallpic2"_s,
                               u"SMALLPIC3"_s, u"Smallpic4"_s, u"smallPic5"_s, u"Smallpic6"_s, u"Smallpic7"_s};
    for (const QString& name : names) {
        const QByteArray bytes = "\xFF\xD8 picture of " + name.toUtf8() + QByteArray(1, '\0') + "\xFF\xD9";
        ASSERT_TRUE(store.store(2, name, bytes)) << name.toStdString();
        EXPECT_EQ(*store.load(2, name.toLower()), bytes) << name.toStdString();
        EXPECT_EQ(store.load(1, name)->size(), 0) << name.toStdString();
    }
}

TEST_F(ListingPictureStoreTest, OtherColumnsAndMissingRowsAreRefused)
{
    const bq::ListingPictureStore store(db);
    for (const QString& column : {u"ProductName"_s, u"MainPic = NULL; DROP TABLE MarlioQor; --"_s, u""_s}) {
        EXPECT_FALSE(store.store(1, column, "bytes")) << column.toStdString();
        EXPECT_FALSE(store.load(1, column)) << column.toStdString();
    }
    EXPECT_FALSE(store.store(99, u"MainPic"_s, "bytes"));
    EXPECT_FALSE(store.load(99, u"MainPic"_s));

    QSqlQuery query(u"SELECT ProductName FROM MarlioQor WHERE ID = 1"_s, db);
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toString(), u"first"_s);
}

} // namespace
