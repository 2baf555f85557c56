/*
 * Runs the command-line program's db subcommands (info, new and upgrade) as a separate process
 * against real SQLite files in a temporary directory, and checks the exit code, standard output
 * and standard error. Each test builds its fixture files first, through ListingsDatabase or a raw
 * QSQLITE connection named fixture. It releases those connections before the program runs, so the
 * file is not held open by the test. Refusals are compared against the same DatabaseTexts message
 * the core library supplies.
 */
#include "core/DatabaseTexts.h"
#include "support/ListingsDatabase.h"

#include "support/ProgramRun.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

// brontalqor-cli db info and db upgrade on real database files.
class DatabaseCommandsTest : public ::testing::Test {
protected:
    // Every run in a test gets the same temporary directory, so files made by one run are seen by
    // the next.
    ProgramRun cli(const QStringList& args) { return RunCli(base.path(), args); }

    // QTemporaryDir removes itself and its contents when the fixture is destroyed, so each test
    // starts from an empty directory.
    QTemporaryDir base;
};

TEST_F(DatabaseCommandsTest, InfoNamesTheTablesAndCountsTheRowsOfEitherKind)
{
    // A default-constructed ListingsDatabase is the listings kind, as the table names in the
    // expected report show.
    ListingsDatabase listings;
    ASSERT_TRUE(listings.created);
    // Two rows in state n, one in c and one in a; the expected report turns these into the counts
    // 2, 1 and 1, in that order.
    for (const char* state : {"n", "n", "c", "a"})
        listings.insert({{u"ProductName"_s, u"x"_s}, {u"Uploaded"_s, QString::fromLatin1(state)}});
    // Closed so that the separate program can open the file.
    listings.connection.close();
    ListingsDatabase sold(bq::DatabaseKind::Sold);
    ASSERT_TRUE(sold.created);
    // The sold kind's row goes into the QorSold table, which is named explicitly.
    sold.insert({{u"Procod"_s, 7}, {u"ProductName"_s, u"váza"_s}}, u"QorSold"_s);
    sold.connection.close();

    const ProgramRun onListings = cli({u"db"_s, u"info"_s, listings.path});
    EXPECT_EQ(onListings.exitCode, 0) << onListings.err.toStdString();
    // The report begins with the absolute path of the file, then the table names, then one count
    // line for each listing state.
    EXPECT_EQ(onListings.out,
              u"Fájl: "_s + QFileInfo(listings.path).absoluteFilePath()
                  + u"\nTáblák: CatSpecProp, MarlioQor\nSzerkesztés alatt álló aukciók: 2\n"
                    u"Feltöltésre váró aukciók: 1\nFeltöltött aukciók: 1\n"_s);
    // A sold-items file reports only its one table and a single item count.
    const ProgramRun onSold = cli({u"db"_s, u"info"_s, sold.path});
    EXPECT_EQ(onSold.out,
              u"Fájl: "_s + QFileInfo(sold.path).absoluteFilePath() + u"\nTáblák: QorSold\nEladott tételek: 1\n"_s);
}

TEST_F(DatabaseCommandsTest, NewPrintsThePathItMadeAndNeverOverwrites)
{
    const QString path = base.filePath(u"uj.vdb"_s);
    const ProgramRun made = cli({u"db"_s, u"new"_s, path});
    EXPECT_EQ(made.exitCode, 0) << made.err.toStdString();
    // The printed path is the absolute form of the argument.
    EXPECT_EQ(made.out.trimmed(), QFileInfo(path).absoluteFilePath());
    // A second new on an existing path fails and prints nothing on standard output.
    const ProgramRun again = cli({u"db"_s, u"new"_s, path});
    EXPECT_NE(again.exitCode, 0);
    EXPECT_TRUE(again.out.isEmpty());
}

TEST_F(DatabaseCommandsTest, UpgradePrintsTheAddedColumnsOnce)
{
    const QString path = base.filePath(u"old.vdb"_s);
    {
        // The table is made by hand with only two columns, so upgrade has columns to add.
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"fixture"_s);
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(QSqlQuery(db).exec(u"CREATE TABLE QorSold (Procod INTEGER, ProductName VARCHAR(100))"_s));
    }
    // The inner scope has already destroyed the QSqlDatabase handle. Calling removeDatabase while
    // a handle still refers to the connection would leave it in use.
    QSqlDatabase::removeDatabase(u"fixture"_s);

    const ProgramRun first = cli({u"db"_s, u"upgrade"_s, u"--sold"_s, path});
    EXPECT_EQ(first.exitCode, 0) << first.err.toStdString();
    // The added column names are printed one per line, and only the last one, Prodatfin, is pinned
    // here.
    EXPECT_TRUE(first.out.endsWith(u"\nProdatfin\n"_s)) << first.out.toStdString();
    // The second run finds nothing to add and prints nothing, so the upgrade can safely be
    // repeated.
    const ProgramRun second = cli({u"db"_s, u"upgrade"_s, u"--sold"_s, path});
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_TRUE(second.out.isEmpty()) << second.out.toStdString();
}

// The listings upgrade refuses a sold-items file and the sold-items upgrade a listings file, as
// the window's open does, and neither file is changed.
TEST_F(DatabaseCommandsTest, UpgradeOfTheOtherKindIsRefusedAsAWrongFile)
{
    const QString soldPath = base.filePath(u"eladott.vdb"_s);
    const QString listingsPath = base.filePath(u"aukciok.vdb"_s);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"fixture"_s);
        db.setDatabaseName(soldPath);
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(QSqlQuery(db).exec(u"CREATE TABLE QorSold (Procod INTEGER, ProductName VARCHAR(100))"_s));
        // The one fixture connection is reopened on a second path, so it builds both files.
        db.close();
        db.setDatabaseName(listingsPath);
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(QSqlQuery(db).exec(u"CREATE TABLE MarlioQor (ID INTEGER PRIMARY KEY, ProductName VARCHAR(100))"_s));
    }
    QSqlDatabase::removeDatabase(u"fixture"_s);
    // Reads raw bytes, so any change to a file is caught. A file that cannot be opened compares as
    // an empty array.
    const auto contents = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray soldBefore = contents(soldPath);
    const QByteArray listingsBefore = contents(listingsPath);

    // Plain upgrade expects a listings file and --sold expects a sold-items file; each is pointed
    // at the other kind here.
    const QList<QStringList> wrongKinds{{u"db"_s, u"upgrade"_s, soldPath},
                                        {u"db"_s, u"upgrade"_s, u"--sold"_s, listingsPath}};
    for (const QStringList& args : wrongKinds) {
        const ProgramRun refused = cli(args);
        EXPECT_EQ(refused.exitCode, 1) << args.join(u' ').toStdString();
        EXPECT_EQ(refused.err, bq::DatabaseTexts::wrongDatabaseFile() + u'\n') << refused.err.toStdString();
        EXPECT_TRUE(refused.out.isEmpty()) << refused.out.toStdString();
    }
    EXPECT_EQ(contents(soldPath), soldBefore);
    EXPECT_EQ(contents(listingsPath), listingsBefore);

    // After the refusals the listings file still upgrades normally, and its last added column is
    // Smallpic7.
    const ProgramRun listings = cli({u"db"_s, u"upgrade"_s, listingsPath});
    EXPECT_EQ(listings.exitCode, 0) << listings.err.toStdString();
    EXPECT_TRUE(listings.out.endsWith(u"\nSmallpic7\n"_s)) << listings.out.toStdString();
}

TEST_F(DatabaseCommandsTest, FilesThatAreNoDatabaseOfEitherKindAreRefused)
{
    const QString junk = base.filePath(u"junk.vdb"_s);
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Plain text bytes, so the file is not an SQLite database at all.
    file.write("not a database at all");
    file.close();
    const QString other = base.filePath(u"other.vdb"_s);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"fixture"_s);
        db.setDatabaseName(other);
        ASSERT_TRUE(db.open());
        // A valid SQLite file whose only table, Sablon, belongs to neither kind.
        ASSERT_TRUE(QSqlQuery(db).exec(u"CREATE TABLE Sablon (ID INTEGER)"_s));
    }
    QSqlDatabase::removeDatabase(u"fixture"_s);

    // Both info and upgrade take the same two refusal paths.
    for (const QString& command : {u"info"_s, u"upgrade"_s}) {
        const ProgramRun onJunk = cli({u"db"_s, command, junk});
        EXPECT_EQ(onJunk.exitCode, 1);
        // A file that is not a database gets a message naming its absolute path. A database of
        // neither kind gets the wrong-file text instead.
        EXPECT_EQ(onJunk.err, u"Database file - "_s + QFileInfo(junk).absoluteFilePath() + u'\n');
        const ProgramRun onOther = cli({u"db"_s, command, other});
        EXPECT_EQ(onOther.exitCode, 1);
        EXPECT_EQ(onOther.err, bq::DatabaseTexts::wrongDatabaseFile() + u'\n');
    }
}

} // namespace
