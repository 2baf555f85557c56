#include "core/EmptyDatabases.h"
#include "support/TestFolders.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs statements on a database file of its own connection.
void runOn(const QString& path, const QStringList& statements)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"shipped-fixture"_s);
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        for (const QString& statement : statements)
            ASSERT_TRUE(QSqlQuery(db).exec(statement)) << statement.toStdString();
    }
    QSqlDatabase::removeDatabase(u"shipped-fixture"_s);
}

int pageSizeOf(const QString& path)
{
    int size = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"shipped-check"_s);
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        QSqlQuery query(db);
        if (query.exec(u"PRAGMA page_size"_s) && query.next())
            size = query.value(0).toInt();
    }
    QSqlDatabase::removeDatabase(u"shipped-check"_s);
    return size;
}

// The shipped listings file of an earlier version has the smaller pages: it is laid again with the
// larger ones, while the other shipped files and a listings file that is no database stay as they
// are.
TEST(ShippedDatabasesTest, AnEarlierShippedListingsFileIsLaidAgainAndNothingElse)
{
    TestFolders test;
    const QString listings = test.folders.shippedListingsFile();
    const QString sold = test.folders.shippedSoldFile();
    const QString templates = test.folders.shippedTemplatesFile();
    EXPECT_EQ(pageSizeOf(listings), bq::PageSizeOf(bq::DatabaseKind::Listings));
    EXPECT_EQ(bq::PageSizeOf(bq::DatabaseKind::Listings), 8192);

    ASSERT_TRUE(QFile::remove(listings));
    runOn(listings, {u"PRAGMA page_size = 4096"_s, u"CREATE TABLE MarlioQor (ID INTEGER PRIMARY KEY)"_s});
    ASSERT_EQ(pageSizeOf(listings), 4096);
    const QByteArray soldBefore = bytesOf(sold);
    const QByteArray templatesBefore = bytesOf(templates);
    ASSERT_TRUE(bq::EnsureShippedDatabases(test.folders).ok());
    EXPECT_EQ(pageSizeOf(listings), 8192);
    EXPECT_TRUE(bytesOf(listings).contains("ProductDesc"));
    EXPECT_EQ(bytesOf(sold), soldBefore);
    EXPECT_EQ(bytesOf(templates), templatesBefore);

    // Laid once: a second call leaves the new file alone.
    const QByteArray laid = bytesOf(listings);
    ASSERT_TRUE(bq::EnsureShippedDatabases(test.folders).ok());
    EXPECT_EQ(bytesOf(listings), laid);

    QFile notADatabase(listings);
    ASSERT_TRUE(notADatabase.open(QIODevice::WriteOnly));
    notADatabase.write("not a database");
    notADatabase.close();
    ASSERT_TRUE(bq::EnsureShippedDatabases(test.folders).ok());
    EXPECT_EQ(bytesOf(listings), QByteArray("not a database"));
}

} // namespace
