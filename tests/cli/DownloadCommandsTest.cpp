/*
 * Runs the program's download and sold download commands as a separate process against the
 * simulated marketplace that SimTestSuite shares through s_sim. The service address, credentials
 * and database path go in as global options ahead of the command. Faults injected into the
 * simulator make a download break off partway, and TearDown clears them so that the next test sees
 * a working service. After each run, row counts are read back directly from the database files to
 * check what was stored.
 */
#include "core/EmptyDatabases.h"
#include "support/ListingsDatabase.h"
#include "support/ProgramRun.h"
#include "support/SimTestSuite.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// brontalqor-cli download and sold download against a real marlio-sim, run as a script runs them.
class DownloadCommandsTest : public SimTestSuite {
protected:
    void TearDown() override { s_sim->clearFaults(); }

    ProgramRun cli(const QString& database, const QStringList& args)
    {
        return RunCli(base.path(),
                      QStringList{u"--service"_s, s_sim->baseUrl(), u"--user"_s, u"demo"_s, u"--password"_s, u"demo"_s,
                                  u"--db"_s, database}
                          + args);
    }

    // Returns -1 when the file cannot be opened, so a failed open fails the count comparisons
    // instead of reading as an empty table.
    static qint64 rows(const QString& path, const QString& table)
    {
        bq::DatabaseConnection connection(u"count"_s);
        if (!connection.open(path))
            return -1;
        return connection.rowCount(table);
    }

    QString newDatabase(const QString& name, bq::DatabaseKind kind)
    {
        const QString path = base.filePath(name);
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value; the path is returned even on failure.
        EXPECT_TRUE(bq::CreateEmptyDatabase(path, kind).ok());
        return path;
    }

    QTemporaryDir base;
};

} // namespace

TEST_F(DownloadCommandsTest, DownloadPrintsProgressAndTheNumbersAndSkipsWhatIsThere)
{
    const QString listings = newDatabase(u"mine.vdb"_s, bq::DatabaseKind::Listings);
    // Types 2 and 16 give five listings. Progress lines count up to 5, and then the totals line
    // reports 5 downloaded, 0 already present and 0 failed.
    const ProgramRun first = cli(listings, {u"download"_s, u"--types"_s, u"2,16"_s});
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_TRUE(first.out.contains(u"1\\5 letöltve\n"_s)) << first.out.toStdString();
    EXPECT_TRUE(first.out.endsWith(u"5 letöltve\nLetöltve: 5, már megvolt: 0, sikertelen: 0\n"_s))
        << first.out.toStdString();
    EXPECT_EQ(rows(listings, u"MarlioQor"_s), 5);

    // With no --types, the run reports 3 new listings and 5 already present, so the table grows
    // from 5 to 8 rows.
    const ProgramRun again = cli(listings, {u"download"_s});
    ASSERT_EQ(again.exitCode, 0) << again.err.toStdString();
    EXPECT_TRUE(again.out.endsWith(u"Letöltve: 3, már megvolt: 5, sikertelen: 0\n"_s)) << again.out.toStdString();
    EXPECT_EQ(rows(listings, u"MarlioQor"_s), 8);
}

TEST_F(DownloadCommandsTest, ABrokenDownloadExitsWithTheMessageAndResumeFinishesIt)
{
    const QString listings = newDatabase(u"resume.vdb"_s, bq::DatabaseKind::Listings);
    // The injected faults make this run stop after two listings are stored, as the row count below
    // shows.
    ASSERT_TRUE(s_sim->injectFaults(u"dodownload:delay=0:2,dodownload:fault:20"_s));
    const ProgramRun broken = cli(listings, {u"download"_s, u"--types"_s, u"all"_s});
    EXPECT_EQ(broken.exitCode, 1);
    // The break-off message of the listings download goes to standard output.
    EXPECT_TRUE(broken.out.contains(u" sz. terméknél a letöltés a hálózat és/vagy szerver foglaltsága miatt "
                                    "megszakadt!"_s))
        << broken.out.toStdString();
    EXPECT_EQ(rows(listings, u"MarlioQor"_s), 2);

    // The resumed run downloads the remaining 6 listings with none counted as present. It reaches
    // the same 8 rows as an unbroken run would.
    const ProgramRun resumed = cli(listings, {u"download"_s, u"--resume"_s});
    ASSERT_EQ(resumed.exitCode, 0) << resumed.err.toStdString();
    EXPECT_TRUE(resumed.out.endsWith(u"Letöltve: 6, már megvolt: 0, sikertelen: 0\n"_s)) << resumed.out.toStdString();
    EXPECT_EQ(rows(listings, u"MarlioQor"_s), 8);
}

TEST_F(DownloadCommandsTest, RefusesWrongOptionsBeforeAskingTheMarketplace)
{
    const QString listings = newDatabase(u"options.vdb"_s, bq::DatabaseKind::Listings);
    // Type 3, a start date in the future, and --resume combined with --fresh are each refused with
    // exit code 1 and a message on standard error.
    for (const QStringList& args : {QStringList{u"--types"_s, u"3"_s}, QStringList{u"--from"_s, u"2030.01.01"_s},
                                    QStringList{u"--resume"_s, u"--fresh"_s}}) {
        const ProgramRun run = cli(listings, QStringList{u"download"_s} + args);
        EXPECT_EQ(run.exitCode, 1) << args.join(u' ').toStdString();
        EXPECT_FALSE(run.err.isEmpty());
    }
    // Nothing was stored, so the refusals happened before any download.
    EXPECT_EQ(rows(listings, u"MarlioQor"_s), 0);
}

TEST_F(DownloadCommandsTest, SoldDownloadReportsTheNewItemsOrTheBreakOff)
{
    const QString sold = newDatabase(u"sold.vdb"_s, bq::DatabaseKind::Sold);
    // This run stops after one stored item.
    ASSERT_TRUE(s_sim->injectFaults(u"dodownloadsold:delay=0:1,dodownloadsold:fault:1"_s));
    const ProgramRun broken = cli(sold, {u"sold"_s, u"download"_s});
    EXPECT_EQ(broken.exitCode, 1);
    // Unlike the listings download, the sold download's break-off message goes to standard error.
    EXPECT_TRUE(broken.err.contains(u"megszakadt"_s)) << broken.err.toStdString();
    EXPECT_EQ(rows(sold, u"QorSold"_s), 1);

    // The second run stores the remaining 4 items, for 5 rows in all, and prints only the count
    // line.
    const ProgramRun done = cli(sold, {u"sold"_s, u"download"_s});
    ASSERT_EQ(done.exitCode, 0) << done.err.toStdString();
    EXPECT_EQ(done.out, u"4 db aukció letöltése sikerrel befejeződött\n"_s);
    EXPECT_EQ(rows(sold, u"QorSold"_s), 5);
}
