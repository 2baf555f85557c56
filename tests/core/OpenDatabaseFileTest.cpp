/*
 * Tests OpenDatabaseFile, which opens a file on a DatabaseConnection, checks that it is of the
 * asked kind and, unless SchemaCheck::None is given, brings its columns and indexes up to date.
 * The tests work on copies of the shipped listings and sold files, or on files they write
 * themselves, inside fresh TestFolders. A success reports the path and any added columns. A
 * failure carries a DatabaseOpenFailure and its text and leaves the connection closed. Plain
 * QSqlDatabase connections build fixture files or write to a file as another program would.
 */
#include "core/OpenDatabaseFile.h"
#include "core/DatabaseConnection.h"
#include "core/DatabaseTexts.h"
#include "core/EmptyDatabases.h"
#include "core/ListingListIndex.h"
#include "core/ScriptedInteraction.h"
#include "support/TestFolders.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

class OpenDatabaseFileTest : public ::testing::Test {
protected:
    TestFolders test;
    bq::ScriptedInteraction ui;
    // A single named connection is opened again and again within a test, and a failed open leaves
    // it closed.
    bq::DatabaseConnection connection{u"opened"_s};

    // Copies a shipped file into the test folder under a new name and returns its absolute path,
    // the form that OpenDatabaseFile reports back.
    QString copyOf(const QString& shipped, const QString& name)
    {
        const QString path = test.path(name);
        EXPECT_TRUE(QFile::copy(shipped, path));
        return QFileInfo(path).absoluteFilePath();
    }

    // Writes raw bytes so that a test can offer a file that is not a database; the file closes
    // when it goes out of scope.
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(test.path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return QFileInfo(file).absoluteFilePath();
    }
};

TEST_F(OpenDatabaseFileTest, AFileOfTheAskedKindIsOpenedExclusively)
{
    for (const auto& [kind, shipped] : {std::pair{bq::DatabaseKind::Listings, test.folders.shippedListingsFile()},
                                        std::pair{bq::DatabaseKind::Sold, test.folders.shippedSoldFile()}}) {
        const QString path = copyOf(shipped, u"kind%1.vdb"_s.arg(static_cast<int>(kind)));
        const bq::DatabaseOpenResult opened = bq::OpenDatabaseFile(connection, path, kind, ui);
        ASSERT_TRUE(opened.ok()) << opened.errorText().toStdString();
        EXPECT_EQ(opened->path, path);
        EXPECT_TRUE(opened->addedColumns.isEmpty());
        EXPECT_TRUE(connection.isOpen());
        bq::DatabaseConnection second(u"second"_s);
        // The file is opened exclusively, so a second connection on the same path fails while the
        // first one holds it.
        EXPECT_FALSE(second.open(path).ok()) << "a second program is refused";
    }
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(OpenDatabaseFileTest, RefusedFilesSayWhyAndLeaveTheConnectionClosed)
{
    const QString listings = copyOf(test.folders.shippedListingsFile(), u"listings.vdb"_s);
    const QString sold = copyOf(test.folders.shippedSoldFile(), u"sold.vdb"_s);
    const QString junk = writeFile(u"junk.vdb"_s, "not a database at all");
    const QString missing = test.path(u"missing.vdb"_s);
    // A file of the other kind gives WrongKind. Unreadable and missing files both give
    // NotADatabase, with the path appended to the same text.
    const struct {
        QString path;
        bq::DatabaseKind kind;
        bq::DatabaseOpenFailure failure;
        QString text;
    } cases[] = {
        {sold, bq::DatabaseKind::Listings, bq::DatabaseOpenFailure::WrongKind, bq::DatabaseTexts::wrongDatabaseFile()},
        {listings, bq::DatabaseKind::Sold, bq::DatabaseOpenFailure::WrongKind, bq::DatabaseTexts::wrongDatabaseFile()},
        {junk, bq::DatabaseKind::Listings, bq::DatabaseOpenFailure::NotADatabase, u"Database file - "_s + junk},
        {missing, bq::DatabaseKind::Listings, bq::DatabaseOpenFailure::NotADatabase, u"Database file - "_s + missing},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.path.toStdString());
        // Each case starts with the connection open on a valid file, so the closed state
        // afterwards shows that the failed open closed it.
        ASSERT_TRUE(connection.open(listings).ok());
        const bq::DatabaseOpenResult opened = bq::OpenDatabaseFile(connection, each.path, each.kind, ui);
        ASSERT_FALSE(opened.ok());
        EXPECT_EQ(opened.error().failure, each.failure);
        EXPECT_EQ(opened.errorText(), each.text);
        EXPECT_FALSE(connection.isOpen());
    }
}

TEST_F(OpenDatabaseFileTest, AFileHeldByAnotherProgramCannotBeOpened)
{
    const QString path = copyOf(test.folders.shippedListingsFile(), u"busy.vdb"_s);
    bq::DatabaseConnection other(u"other"_s);
    // While another connection holds the file, the open fails as CannotOpen. The text joins the
    // load-connect message, the path, CR LF and the engine's own error.
    ASSERT_TRUE(other.open(path).ok());

    const bq::DatabaseOpenResult opened = bq::OpenDatabaseFile(connection, path, bq::DatabaseKind::Listings, ui);
    ASSERT_FALSE(opened.ok());
    EXPECT_EQ(opened.error().failure, bq::DatabaseOpenFailure::CannotOpen);
    EXPECT_FALSE(opened.error().engineText.isEmpty());
    EXPECT_EQ(opened.errorText(),
              bq::Messages().databaseLoadConnectError + path + u"\r\n"_s + opened.error().engineText);
    EXPECT_FALSE(connection.isOpen());
}

TEST_F(OpenDatabaseFileTest, AnOlderFileIsUpgradedOnlyWhenAsked)
{
    const QString path = test.path(u"old.adb"_s);
    {
        // Builds a sold file with only two columns through a separate connection, which is closed
        // before removeDatabase releases its name.
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"fixture"_s);
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(QSqlQuery(db).exec(u"CREATE TABLE QorSold (Procod INTEGER, ProductName VARCHAR(100))"_s));
    }
    QSqlDatabase::removeDatabase(u"fixture"_s);

    // SchemaCheck::None opens the file as it is: no columns are added and no message is shown.
    const bq::DatabaseOpenResult asIs
        = bq::OpenDatabaseFile(connection, path, bq::DatabaseKind::Sold, ui, bq::SchemaCheck::None);
    ASSERT_TRUE(asIs.ok());
    EXPECT_TRUE(asIs->addedColumns.isEmpty());
    EXPECT_EQ(connection.columnNames(u"QorSold"_s), (QStringList{u"Procod"_s, u"ProductName"_s}));
    EXPECT_TRUE(ui.messages().isEmpty());

    // A normal open appends the one missing column, Prodatfin, and shows the upgrade text once.
    const bq::DatabaseOpenResult upgraded = bq::OpenDatabaseFile(connection, path, bq::DatabaseKind::Sold, ui);
    ASSERT_TRUE(upgraded.ok());
    EXPECT_EQ(upgraded->addedColumns, QStringList{u"Prodatfin"_s});
    EXPECT_EQ(connection.columnNames(u"QorSold"_s), (QStringList{u"Procod"_s, u"ProductName"_s, u"Prodatfin"_s}));
    EXPECT_EQ(ui.messageTexts(), QStringList{bq::DatabaseTexts::upgradeNeeded()});
}

// A new listings file has the larger pages its description index needs, and both list indexes.
TEST_F(OpenDatabaseFileTest, ANewListingsFileHasLargerPagesAndTheListIndexes)
{
    const QString path = test.path(u"new.vdb"_s);
    // CreateEmptyDatabase sets the 8192-byte pages and the indexes itself, since the open below
    // skips the schema check and adds nothing.
    ASSERT_TRUE(bq::CreateEmptyDatabase(path, bq::DatabaseKind::Listings).ok());
    ASSERT_TRUE(bq::OpenDatabaseFile(connection, path, bq::DatabaseKind::Listings, ui, bq::SchemaCheck::None).ok());
    QSqlQuery query(connection.database());
    ASSERT_TRUE(query.exec(u"PRAGMA page_size"_s) && query.next());
    EXPECT_EQ(query.value(0).toInt(), 8192);
    ASSERT_TRUE(query.exec(u"SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'MarlioQor'"_s));
    QStringList indexes;
    while (query.next())
        indexes.append(query.value(0).toString());
    EXPECT_TRUE(indexes.contains(QString::fromLatin1(bq::ListingListIndexName)));
    EXPECT_TRUE(indexes.contains(QString::fromLatin1(bq::ListingSearchIndexName)));
}

// A listings file of an earlier version has no list index: opening it for work adds the index
// the new files have, and the file stays a plain database that another program writes to.
TEST_F(OpenDatabaseFileTest, AnEarlierListingsFileGetsTheListIndexOfNewFiles)
{
    const auto indexColumns = [](const QSqlDatabase& db) {
        QSqlQuery query(db);
        EXPECT_TRUE(query.exec(u"PRAGMA index_info("_s + QString::fromLatin1(bq::ListingListIndexName) + u')'));
        QStringList columns;
        while (query.next())
            columns.append(query.value(2).toString());
        return columns;
    };
    const QString newFile = test.path(u"new.vdb"_s);
    ASSERT_TRUE(bq::CreateEmptyDatabase(newFile, bq::DatabaseKind::Listings).ok());
    ASSERT_TRUE(bq::OpenDatabaseFile(connection, newFile, bq::DatabaseKind::Listings, ui).ok());
    const QStringList shipped = indexColumns(connection.database());
    // The reference index from a new file has 17 columns, led by Uploaded, ProductName and ID.
    ASSERT_EQ(shipped.size(), 17);
    EXPECT_EQ(shipped.mid(0, 3), (QStringList{u"Uploaded"_s, u"ProductName"_s, u"ID"_s}));
    connection.close();

    const QString path = test.path(u"earlier.vdb"_s);
    ASSERT_TRUE(QFile::copy(newFile, path));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"fixture"_s);
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        // Turns a copy of the new file into an earlier one by dropping the list index, and adds
        // one listing for the later write.
        ASSERT_TRUE(QSqlQuery(db).exec(u"DROP INDEX "_s + QString::fromLatin1(bq::ListingListIndexName)));
        ASSERT_TRUE(QSqlQuery(db).exec(u"INSERT INTO MarlioQor (ProductName, Uploaded) VALUES ('lámpa', 'n')"_s));
    }
    QSqlDatabase::removeDatabase(u"fixture"_s);

    // Without a schema check the index stays missing; a normal open then rebuilds it with the same
    // columns and shows no message.
    ASSERT_TRUE(bq::OpenDatabaseFile(connection, path, bq::DatabaseKind::Listings, ui, bq::SchemaCheck::None).ok());
    EXPECT_TRUE(indexColumns(connection.database()).isEmpty());
    ASSERT_TRUE(bq::OpenDatabaseFile(connection, path, bq::DatabaseKind::Listings, ui).ok());
    EXPECT_EQ(indexColumns(connection.database()), shipped);
    EXPECT_TRUE(ui.messages().isEmpty());
    connection.close();

    {
        // Changing ProductName, one of the list index's columns, through another connection must
        // succeed and leave integrity_check reporting ok, so the index and the table stay in step.
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"other"_s);
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery other(db);
        EXPECT_TRUE(
            other.exec(u"UPDATE MarlioQor SET ProductName = 'váza', Mistake = 'x' WHERE ProductName = 'lámpa'"_s));
        EXPECT_TRUE(other.exec(u"PRAGMA integrity_check"_s) && other.next());
        EXPECT_EQ(other.value(0).toString(), u"ok"_s);
    }
    QSqlDatabase::removeDatabase(u"other"_s);
}

} // namespace
