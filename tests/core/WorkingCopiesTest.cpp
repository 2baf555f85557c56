// The working copies start empty at every start; one that still holds rows is kept as the
// previous session's copy first, one generation deep.
#include "core/WorkingCopies.h"
#include "core/AppFolders.h"
#include "core/DatabaseConnection.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

class WorkingCopiesTest : public ::testing::Test {
protected:
    // Puts a row with `name` into a working copy, as an unsaved session leaves it.
    static void addRow(const QString& file, const QString& table, const QString& column, const QString& name)
    {
        bq::DatabaseConnection connection(u"fixture"_s);
        ASSERT_TRUE(connection.open(file).ok());
        QSqlQuery query(connection.database());
        query.prepare(u"INSERT INTO "_s + table + u" ("_s + column + u") VALUES (?)"_s);
        query.addBindValue(name);
        ASSERT_TRUE(query.exec());
    }
    static QStringList names(const QString& file, const QString& table, const QString& column)
    {
        bq::DatabaseConnection connection(u"fixture"_s);
        if (!connection.open(file).ok())
            return {u"(nem nyitható)"_s};
        QSqlQuery query(connection.database());
        QStringList result;
        query.exec(u"SELECT "_s + column + u" FROM "_s + table);
        while (query.next())
            result.append(query.value(0).toString());
        return result;
    }

    QTemporaryDir base;
    bq::AppFolders folders{base.path(), base.filePath(u"docs"_s)};
};

TEST_F(WorkingCopiesTest, CopyWithRowsIsKeptOneGenerationDeep)
{
    const auto first = bq::PrepareWorkingCopies(folders);
    ASSERT_TRUE(first.ok());
    EXPECT_TRUE(first->isEmpty()); // nothing to keep on the very first start

    const QString listings = folders.workingListingsFile();
    const QString previous = bq::PreviousSessionCopy(listings);
    EXPECT_EQ(QFileInfo(previous).fileName(), u"TmpDB_a_elozo.vdb"_s);
    addRow(listings, u"MarlioQor"_s, u"ProductName"_s, u"elsö munka"_s);
    addRow(folders.workingSoldFile(), u"QorSold"_s, u"ProductName"_s, u"eladott"_s);

    const auto second = bq::PrepareWorkingCopies(folders);
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(*second,
              (QStringList{QFileInfo(bq::PreviousSessionCopy(folders.workingSoldFile())).absoluteFilePath(),
                           QFileInfo(previous).absoluteFilePath()}));
    EXPECT_EQ(names(previous, u"MarlioQor"_s, u"ProductName"_s), QStringList{u"elsö munka"_s});
    EXPECT_TRUE(names(listings, u"MarlioQor"_s, u"ProductName"_s).isEmpty());
    EXPECT_TRUE(bq::KeptCopiesText(*second).contains(u"Adatbázis betöltése"_s));
    EXPECT_TRUE(bq::KeptCopiesText(*second).contains(QFileInfo(previous).absoluteFilePath()));

    // An empty copy keeps nothing and leaves the kept one alone; a copy with rows replaces it.
    const auto third = bq::PrepareWorkingCopies(folders);
    ASSERT_TRUE(third.ok());
    EXPECT_TRUE(third->isEmpty());
    EXPECT_EQ(names(previous, u"MarlioQor"_s, u"ProductName"_s), QStringList{u"elsö munka"_s});
    addRow(listings, u"MarlioQor"_s, u"ProductName"_s, u"második munka"_s);
    ASSERT_TRUE(bq::PrepareWorkingCopies(folders).ok());
    EXPECT_EQ(names(previous, u"MarlioQor"_s, u"ProductName"_s), QStringList{u"második munka"_s});
    EXPECT_TRUE(bq::KeptCopiesText({}).isEmpty());
}

} // namespace
