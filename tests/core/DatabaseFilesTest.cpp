/*
 * Tests database file handling: schema upgrades of older listings layouts, column-name and key
 * behaviour, refusal of a second connection to an open file, and the DatabaseFiles operations for
 * both the listings and sold kinds. ScriptedInteraction stands in for the user, handing out the
 * queued file names and answers when the code asks for them and recording every message for the
 * checks. The fixture members are built in declaration order, so settings and files are
 * constructed after the test folders and ui they use. execOn creates older layouts through a
 * separate named connection.
 */
#include "core/DatabaseFiles.h"
#include "core/DatabaseConnection.h"
#include "core/DatabaseTexts.h"
#include "core/EmptyDatabases.h"
#include "core/SchemaUpgrade.h"
#include "core/ScriptedInteraction.h"
#include "core/SettingsFile.h"
#include "core/TextHelpers.h"
#include "support/TestFolders.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace Qt::StringLiterals;

namespace {

// Runs statements on a database file through a connection of its own.
void execOn(const QString& path, const QStringList& statements)
{
    {
        // A connection named "fixture" leaves any other connection alone; the inner block ends the
        // QSqlDatabase and QSqlQuery objects before removeDatabase runs, because Qt warns when a
        // connection is removed while still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"fixture"_s);
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        for (const QString& statement : statements)
            ASSERT_TRUE(query.exec(statement)) << statement.toStdString();
    }
    QSqlDatabase::removeDatabase(u"fixture"_s);
}

// A listings table as the oldest versions wrote it: no flags, old letter columns, payment bits.
void makeOldestLayout(const QString& path)
{
    // Three rows: 'mind' has every old letter column set, 'semmi' has the opposite letters, and
    // 'fizet' sets only Payment and Uploaded.
    execOn(path,
           {
               u"CREATE TABLE MarlioQor (ID INTEGER PRIMARY KEY AUTOINCREMENT, ProductName VARCHAR(100), "
               "Payment INTEGER, Features INTEGER DEFAULT 0, AdultFlag VARCHAR(1), MinPriceFlag VARCHAR(1), "
               "ProductType VARCHAR(2), Shippingcost VARCHAR(1), BestofferAutoApp INTEGER, Uploaded VARCHAR(1), "
               "MainPic BLOB, Smallpic1 BLOB, Smallpic2 BLOB, Smallpic3 BLOB)"_s,
               u"CREATE TABLE CatSpecProp (product_id INTEGER, Property_id INTEGER, Property VARCHAR(100))"_s,
               u"INSERT INTO MarlioQor (ProductName, Payment, AdultFlag, MinPriceFlag, ProductType, Shippingcost, "
               "BestofferAutoApp, Uploaded) VALUES ('mind', 33, 'Y', 'y', 'UJ', 'V', 1, 'n')"_s,
               u"INSERT INTO MarlioQor (ProductName, Payment, AdultFlag, MinPriceFlag, ProductType, Shippingcost, "
               "BestofferAutoApp, Uploaded) VALUES ('semmi', 0, 'N', 'n', 'HA', 'c', 0, 'c')"_s,
               u"INSERT INTO MarlioQor (ProductName, Payment, Uploaded) VALUES ('fizet', 5, 'a')"_s,
           });
}

struct Row {
    int productFlag;
    int payment;
    int features;
};

// Uses EXPECT because the function returns a value; a missing row makes all three fields 0, since
// an invalid query value converts to 0.
Row rowNamed(bq::DatabaseConnection& connection, const QString& name)
{
    QSqlQuery query(connection.database());
    query.prepare(u"SELECT ProductFlag, Payment, Features FROM MarlioQor WHERE ProductName = ?"_s);
    query.addBindValue(name);
    EXPECT_TRUE(query.exec() && query.next());
    return {query.value(0).toInt(), query.value(1).toInt(), query.value(2).toInt()};
}

class DatabaseFilesTest : public ::testing::Test {
protected:
    TestFolders test;
    bq::ScriptedInteraction ui;
    bq::SettingsFile settings{test.folders.settingsFile()};
    bq::DatabaseFiles files{test.folders, settings, ui};

    // Copies the shipped listings file, so each test starts from a fresh file in the current
    // layout; the absolute path is returned to match currentListingsFile.
    QString newListingsFile(const QString& name)
    {
        const QString path = test.path(name);
        EXPECT_TRUE(QFile::copy(test.folders.shippedListingsFile(), path));
        return QFileInfo(path).absoluteFilePath();
    }
};

TEST_F(DatabaseFilesTest, UpgradeOfTheOldestLayoutAddsColumnsAndConvertsTheOldValues)
{
    const QString path = test.path(u"old.vdb"_s);
    makeOldestLayout(path);
    bq::DatabaseConnection connection(u"t"_s);
    ASSERT_TRUE(connection.open(path).ok());
    QStringList added;
    ASSERT_TRUE(bq::UpgradeSchema(connection, bq::DatabaseKind::Listings, ui, &added));

    // The added column names are reported in this exact order, and exactly one upgrade message is
    // shown.
    EXPECT_EQ(added,
              (QStringList{u"ProductDesc"_s, u"Subtitle"_s, u"BestofferPercent"_s, u"AddCategories"_s, u"Warranty"_s,
                           u"ProductFlag"_s, u"ProductID"_s, u"ItemTemplate"_s, u"ProductPlace"_s, u"Smallpic4"_s,
                           u"Smallpic5"_s, u"Smallpic6"_s, u"Smallpic7"_s}));
    EXPECT_EQ(ui.messageTexts(), QStringList{bq::DatabaseTexts::upgradeNeeded()});

    const Row all = rowNamed(connection, u"mind"_s);
    // The 'mind' row ends with ProductFlag 279 (1+2+16+4+256); its Payment of 33 loses the 32 bit
    // and becomes 1, and Features becomes 67108864.
    EXPECT_EQ(all.productFlag, 1 + 2 + 16 + 4 + 256);
    EXPECT_EQ(all.payment, 33 - 32);
    EXPECT_EQ(all.features, 67108864);
    const Row none = rowNamed(connection, u"semmi"_s);
    // 'semmi' gets ProductFlag 8, its Payment of 0 becomes 1, and Features stays 0.
    EXPECT_EQ(none.productFlag, 8);
    EXPECT_EQ(none.payment, 1);
    EXPECT_EQ(none.features, 0);
    const Row plain = rowNamed(connection, u"fizet"_s);
    // 'fizet' keeps Payment 5 and gets ProductFlag 0.
    EXPECT_EQ(plain.productFlag, 0);
    EXPECT_EQ(plain.payment, 5);
}

TEST_F(DatabaseFilesTest, UpgradeOfALaterLayoutAddsColumnsWithoutConverting)
{
    const QString path = test.path(u"later.vdb"_s);
    // This layout already has ProductFlag, so its stored values stay as they are even though
    // AdultFlag is 'Y'.
    execOn(
        path,
        {
            u"CREATE TABLE MarlioQor (ID INTEGER PRIMARY KEY AUTOINCREMENT, ProductName VARCHAR(100), "
            "ProductDesc VARCHAR(4000), Subtitle VARCHAR(50), BestofferPercent INTEGER, AddCategories VARCHAR(100), "
            "Warranty INTEGER, ProductFlag INTEGER, Payment INTEGER, Features INTEGER, AdultFlag VARCHAR(1))"_s,
            u"INSERT INTO MarlioQor (ProductName, ProductFlag, Payment, Features, AdultFlag) VALUES ('x', 16, 40, 0, 'Y')"_s,
        });
    bq::DatabaseConnection connection(u"t"_s);
    ASSERT_TRUE(connection.open(path).ok());
    QStringList added;
    ASSERT_TRUE(bq::UpgradeSchema(connection, bq::DatabaseKind::Listings, ui, &added));
    EXPECT_EQ(added,
              (QStringList{u"ProductID"_s, u"ItemTemplate"_s, u"ProductPlace"_s, u"Smallpic4"_s, u"Smallpic5"_s,
                           u"Smallpic6"_s, u"Smallpic7"_s}));
    const Row row = rowNamed(connection, u"x"_s);
    EXPECT_EQ(row.productFlag, 16);
    EXPECT_EQ(row.payment, 40);

    // A current file needs nothing and says nothing.
    ui.clear();
    added.clear();
    // Running the upgrade a second time adds nothing and shows no message.
    ASSERT_TRUE(bq::UpgradeSchema(connection, bq::DatabaseKind::Listings, ui, &added));
    EXPECT_TRUE(added.isEmpty());
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(DatabaseFilesTest, ColumnNamesMatchWhateverTheirLetterCase)
{
    const QString path = newListingsFile(u"case.vdb"_s);
    bq::DatabaseConnection connection(u"t"_s);
    ASSERT_TRUE(connection.open(path).ok());
    QSqlQuery query(connection.database());
    // The insert and the select spell the table and column names with different letter case, yet
    // the values round-trip.
    ASSERT_TRUE(query.exec(
        u"INSERT INTO marlioQor (productBidStartDate, Mainpic, Region, productFlag, ProductRebidTime, ProductId) "
        "VALUES ('2030. 01. 01. 10:00:00', x'FFD8', 4, 512, 3, 77)"_s));
    ASSERT_TRUE(query.exec(
        u"SELECT ProductBidstartDate, MainPic, region, ProductFlag, ProductReBidTime, ProductID FROM marlioqor"_s));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toString(), u"2030. 01. 01. 10:00:00"_s);
    EXPECT_EQ(query.value(1).toByteArray(), QByteArray("\xFF\xD8"));
    EXPECT_EQ(query.value(2).toInt(), 4);
    EXPECT_EQ(query.value(3).toInt(), 512);
    EXPECT_EQ(query.value(4).toInt(), 3);
    EXPECT_EQ(query.value(5).toInt(), 77);
}

TEST_F(DatabaseFilesTest, KeysAreNeverGivenOutTwice)
{
    const QString path = newListingsFile(u"keys.vdb"_s);
    bq::DatabaseConnection connection(u"t"_s);
    ASSERT_TRUE(connection.open(path).ok());
    QSqlQuery query(connection.database());
    ASSERT_TRUE(query.exec(u"INSERT INTO MarlioQor (ProductName) VALUES ('a')"_s));
    const qint64 first = query.lastInsertId().toLongLong();
    // Even after the table is emptied, the next key is larger than the first one, so an old key is
    // not reused.
    ASSERT_TRUE(query.exec(u"DELETE FROM MarlioQor"_s));
    ASSERT_TRUE(query.exec(u"INSERT INTO MarlioQor (ProductName) VALUES ('b')"_s));
    EXPECT_GT(query.lastInsertId().toLongLong(), first);
}

TEST_F(DatabaseFilesTest, ASecondProgramOnAnOpenFileIsRefused)
{
    const QString path = newListingsFile(u"busy.vdb"_s);
    bq::DatabaseConnection first(u"a"_s);
    ASSERT_TRUE(first.open(path).ok());
    bq::DatabaseConnection second(u"b"_s);
    // A second connection is refused, with a non-empty error text, while the first is open, and it
    // succeeds once the first is closed.
    const bq::Status refused = second.open(path);
    EXPECT_FALSE(refused.ok());
    EXPECT_FALSE(refused.errorText().isEmpty());
    first.close();
    EXPECT_TRUE(second.open(path).ok());
}

TEST_F(DatabaseFilesTest, OpeningAFileOfTheOtherKindIsRefusedAndThePreviousFileReopened)
{
    const QString listings = newListingsFile(u"mine.vdb"_s);
    ASSERT_TRUE(files.OpenFile(bq::DatabaseKind::Listings, listings));
    const QString soldFile = test.path(u"sold.vdb"_s);
    ASSERT_TRUE(QFile::copy(test.folders.shippedSoldFile(), soldFile));
    // The sold file's bytes are read in full before the attempt, to show afterwards that the
    // wrong-kind open left them unchanged.
    const QByteArray soldBefore = [&] {
        QFile f(soldFile);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();

    ui.queueFile(soldFile);
    // The sold file is chosen where a listings file is expected: a warning appears, and the
    // previous listings file stays current and open.
    files.OpenChosenFile(bq::DatabaseKind::Listings);

    EXPECT_EQ(ui.messageTexts(), QStringList{bq::DatabaseTexts::wrongDatabaseFile()});
    EXPECT_EQ(ui.messages().first().caption, u"Figyelem!"_s);
    EXPECT_EQ(files.currentListingsFile(), listings);
    EXPECT_TRUE(files.listings().isOpen());
    EXPECT_EQ(files.listings().path(), listings);
    QFile after(soldFile);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), soldBefore);
}

TEST_F(DatabaseFilesTest, AFileThatIsNoDatabaseNamesTheChosenFileAndKeepsThePreviousOpen)
{
    ASSERT_TRUE(files.OpenWorkingCopy(bq::DatabaseKind::Listings).ok());
    const QString junk = test.path(u"junk.vdb"_s);
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a database at all");
    file.close();

    ui.queueFile(junk);
    files.OpenChosenFile(bq::DatabaseKind::Listings);
    // The message is "Database file - " followed by the absolute path of the chosen file, and the
    // working copy stays open.
    EXPECT_EQ(ui.messageTexts(), QStringList{u"Database file - "_s + QFileInfo(junk).absoluteFilePath()});
    EXPECT_TRUE(files.listings().isOpen());
    EXPECT_EQ(files.currentListingsFile(), QFileInfo(test.folders.workingListingsFile()).absoluteFilePath());
}

TEST_F(DatabaseFilesTest, SaveAsCopiesTheDatabaseSwitchesToTheCopyAndReportsBothNames)
{
    ASSERT_TRUE(files.OpenWorkingCopy(bq::DatabaseKind::Listings).ok());
    QSqlQuery(files.listings().database()).exec(u"INSERT INTO MarlioQor (ProductName, Uploaded) VALUES ('a', 'n')"_s);
    const QString oldFile = files.currentListingsFile();
    const QString target = test.path(u"mentett"_s);

    ui.queueFile(target);
    files.SaveAs(bq::DatabaseKind::Listings);

    // SaveAs adds ".vdb" to the chosen name, so "mentett" becomes "mentett.vdb".
    const QString saved = target + u".vdb"_s;
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages().first().caption, u"Mentés"_s);
    EXPECT_EQ(ui.messages().first().buttons, QStringList{u"Rendben"_s});
    // The confirmation names both the old file and the new one, with "\r\n" between them.
    EXPECT_EQ(ui.messages().first().text,
              u"Az adatbázis exportálás '"_s + oldFile + u"' befejeződött a következő fájlba \r\n'"_s + saved + u"'"_s);
    // After the save the copy becomes current, holds the inserted row, and can be made the
    // default.
    EXPECT_EQ(files.currentListingsFile(), saved);
    EXPECT_EQ(files.listings().rowCount(u"MarlioQor"_s), 1);
    EXPECT_TRUE(files.makeDefaultEnabled());

    files.MakeDefault(bq::DatabaseKind::Listings);
    // MakeDefault stores the path Base64-encoded under GDD for the listings kind.
    EXPECT_EQ(bq::DecodeBase64Text(settings.ReadSetting(u"GDD"_s)), saved);
}

TEST_F(DatabaseFilesTest, SaveAsOntoTheOpenFileItselfDoesNothing)
{
    const QString listings = newListingsFile(u"same.vdb"_s);
    ASSERT_TRUE(files.OpenFile(bq::DatabaseKind::Listings, listings));
    ui.queueFile(listings);
    files.SaveAs(bq::DatabaseKind::Listings);
    // Choosing the open file itself shows no message and keeps that file current.
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_EQ(files.currentListingsFile(), listings);
}

TEST_F(DatabaseFilesTest, OfferSaveAsksOnlyForAWorkingCopyWithRows)
{
    ASSERT_TRUE(files.OpenWorkingCopy(bq::DatabaseKind::Listings).ok());
    // An empty working copy is not offered for saving.
    files.OfferSave(bq::DatabaseKind::Listings);
    EXPECT_TRUE(ui.messages().isEmpty()) << "empty working copy";

    QSqlQuery(files.listings().database()).exec(u"INSERT INTO MarlioQor (ProductName, Uploaded) VALUES ('a', 'a')"_s);
    // The queued "Nem" answers the Igen/Nem question that appears once the working copy has a row.
    ui.queueAnswer(u"Nem"_s);
    files.OfferSave(bq::DatabaseKind::Listings);
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages().first().text, u"Szeretné menteni az adatbázist?"_s);
    EXPECT_EQ(ui.messages().first().caption, u"Mentés"_s);
    EXPECT_EQ(ui.messages().first().buttons, (QStringList{u"Igen"_s, u"Nem"_s}));

    ui.clear();
    const QString named = newListingsFile(u"named.vdb"_s);
    ASSERT_TRUE(files.OpenFile(bq::DatabaseKind::Listings, named));
    QSqlQuery(files.listings().database()).exec(u"INSERT INTO MarlioQor (ProductName, Uploaded) VALUES ('a', 'n')"_s);
    ui.clear();
    // From a named file, NewDatabase asks nothing and switches to an empty working copy that
    // cannot be made the default.
    files.NewDatabase(bq::DatabaseKind::Listings);
    EXPECT_TRUE(ui.messages().isEmpty()) << "a named file is never offered for saving";
    EXPECT_EQ(files.currentListingsFile(), QFileInfo(test.folders.workingListingsFile()).absoluteFilePath());
    EXPECT_EQ(files.listings().rowCount(u"MarlioQor"_s), 0);
    EXPECT_FALSE(files.makeDefaultEnabled());
}

TEST_F(DatabaseFilesTest, NewDatabaseOnAWorkingCopyWithRowsAsksFirstAndSavesOnYes)
{
    ASSERT_TRUE(files.OpenWorkingCopy(bq::DatabaseKind::Listings).ok());
    QSqlQuery(files.listings().database()).exec(u"INSERT INTO MarlioQor (ProductName, Uploaded) VALUES ('a', 'n')"_s);
    // "Igen" makes NewDatabase save first, into the queued kept.vdb, which keeps the row, while
    // the new working copy is empty.
    ui.queueAnswer(u"Igen"_s);
    ui.queueFile(test.path(u"kept.vdb"_s));
    files.NewDatabase(bq::DatabaseKind::Listings);

    bq::DatabaseConnection kept(u"kept"_s);
    ASSERT_TRUE(kept.open(test.path(u"kept.vdb"_s)).ok());
    EXPECT_EQ(kept.rowCount(u"MarlioQor"_s), 1);
    EXPECT_EQ(files.listings().rowCount(u"MarlioQor"_s), 0);
}

// The same operations on the sold kind: OfferSave asks once, SaveAs switches to the copy, and
// MakeDefault writes GSD and leaves GDD empty.
TEST_F(DatabaseFilesTest, TheSoldItemsOperationsWorkOnTheSoldItemsDatabase)
{
    ASSERT_TRUE(files.OpenWorkingCopy(bq::DatabaseKind::Sold).ok());
    QSqlQuery(files.sold().database()).exec(u"INSERT INTO QorSold (Procod, ProductName) VALUES (1, 'x')"_s);
    ui.queueAnswer(u"Nem"_s);
    files.OfferSave(bq::DatabaseKind::Sold);
    EXPECT_EQ(ui.messages().size(), 1);

    const QString target = test.path(u"eladott.vdb"_s);
    ui.queueFile(target);
    files.SaveAs(bq::DatabaseKind::Sold);
    EXPECT_EQ(files.currentSoldFile(), QFileInfo(target).absoluteFilePath());
    files.MakeDefault(bq::DatabaseKind::Sold);
    EXPECT_EQ(bq::DecodeBase64Text(settings.ReadSetting(u"GSD"_s)), QFileInfo(target).absoluteFilePath());
    EXPECT_TRUE(settings.ReadSetting(u"GDD"_s).isEmpty());
}

} // namespace
