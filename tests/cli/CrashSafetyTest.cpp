// brontalqor-cli killed (SIGKILL) at seeded random moments of move, bulk, import, upload and
// download on real files against a real marlio-sim: the file stays a sound database, no run is
// half visible, and the next run of the same command completes.
#include "core/DatabaseConnection.h"
#include "core/EmptyDatabases.h"
#include "core/UploadSendingMarks.h"
#include "support/ListingsDatabase.h"
#include "support/ProgramRun.h"
#include "support/SimTestSuite.h"
#include "support/UploadableListings.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <algorithm>
#include <random>

using namespace Qt::StringLiterals;

namespace {

// A failure names its seed and kill moment; the same seed gives the same moments.
constexpr unsigned CrashSeed = 20261213;
// Each command is killed at three moments, all drawn from the generator seeded with CrashSeed.
constexpr int KillPointsPerCommand = 3;

// Listings of the move, bulk and import runs: enough that a run takes a while.
constexpr int ManyListings = 600;
// Listings of the upload run: one service call each.
constexpr int UploadListings = 8;

// Blob columns are turned into a hex digest so that they fit into the text that compares listings.
QString Md5(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

// Reads a listings file after a run: its integrity and what it holds.
class ListingsFile {
public:
    // opened() reports whether the file could be opened; on a failed open, the queries below fail
    // instead of reading anything.
    explicit ListingsFile(const QString& path) { m_opened = m_connection.open(path).ok(); }

    bool opened() const { return m_opened; }

    QString integrity() const
    {
        QSqlQuery query(m_connection.database());
        if (!query.exec(u"PRAGMA integrity_check"_s) || !query.next())
            return u"integrity_check failed to run"_s;
        return query.value(0).toString();
    }

    // Returns -1 when the query fails or yields no row, so -1 means failure rather than a count.
    qint64 scalar(const QString& sql) const
    {
        QSqlQuery query(m_connection.database());
        if (!query.exec(sql) || !query.next())
            return -1;
        return query.value(0).toLongLong();
    }

    // One text per listing (keyed as `key` says), of every column but the row's ID, with the
    // number of its property values: equal texts mean equal listings.
    QStringList listings(const QString& key = u"ID"_s) const
    {
        QStringList texts;
        QSqlQuery query(m_connection.database());
        // The key is pasted into the SQL as given and ID breaks ties. props counts the property
        // rows of each listing.
        query.exec(u"SELECT m.*, (SELECT count(*) FROM CatSpecProp c WHERE c.product_id = m.ID) AS props "
                   "FROM MarlioQor m ORDER BY "_s
                   + key + u", ID"_s);
        while (query.next()) {
            QString text;
            const QSqlRecord record = query.record();
            for (int i = 0; i < record.count(); ++i) {
                // Skips the ID column only when another key orders the rows, so the same listing
                // stored under different row IDs in two files still gives equal text.
                if (key != u"ID"_s && record.fieldName(i).compare(u"ID"_s, Qt::CaseInsensitive) == 0)
                    continue;
                const QVariant value = query.value(i);
                // Blobs compare by digest and every other value by its text; '|' separates the
                // columns.
                text += value.typeId() == QMetaType::QByteArray ? Md5(value.toByteArray()) : value.toString();
                text += u'|';
            }
            texts.append(text);
        }
        return texts;
    }

    QSqlDatabase database() const { return m_connection.database(); }

private:
    bq::DatabaseConnection m_connection{u"crash"_s};
    bool m_opened = false;
};

class CrashSafetyTest : public SimTestSuite {
protected:
    void SetUp() override
    {
        // Each test starts with no injected faults and a refresh run that must exit with 0.
        ASSERT_TRUE(s_sim->clearFaults());
        const ProgramRun refreshed = cli({u"refresh"_s});
        ASSERT_EQ(refreshed.exitCode, 0) << refreshed.err.toStdString();
    }

    QStringList global(const QString& database) const
    {
        // The service, demo account and database options added before every command; the database
        // path comes last.
        return {u"--base"_s, base.path(),     u"--service"_s, s_sim->baseUrl(), u"--user"_s,
                u"demo"_s,   u"--password"_s, u"demo"_s,      u"--db"_s,        database};
    }

    ProgramRun cli(const QStringList& command, const QString& database = {})
    {
        // Without a database path the run is pointed at "nincs.vdb" in the temporary folder, a
        // file this fixture does not create.
        return RunProgram(QString::fromUtf8(BQ_CLI_PATH),
                          global(database.isEmpty() ? base.filePath(u"nincs.vdb"_s) : database) + command);
    }

    // Runs the command and kills it after `after` milliseconds; false when it ended before.
    bool runAndKill(const QStringList& command, const QString& database, int after)
    {
        // If the run ends within `after` milliseconds it is not killed and false is returned.
        // Otherwise kill() stops it at once and the second wait lets it be reaped.
        QProcess process;
        process.start(QString::fromUtf8(BQ_CLI_PATH), global(database) + command);
        if (!process.waitForStarted())
            return false;
        if (process.waitForFinished(after))
            return false;
        process.kill();
        process.waitForFinished();
        return true;
    }

    // How long an undisturbed run takes, in milliseconds; the run's outcome in `run`.
    qint64 timedRun(const QStringList& command, const QString& database, ProgramRun* run)
    {
        QElapsedTimer clock;
        clock.start();
        *run = cli(command, database);
        return clock.elapsed();
    }

    // Seeded moments spread over an undisturbed run's length.
    QList<int> killMoments(qint64 runLength)
    {
        // Kill moments fall between 10% and 95% of the undisturbed run. A 2000 ms run, for
        // example, is killed somewhere between 200 and 1900 ms. max() keeps every moment at 1 ms
        // or more.
        std::uniform_real_distribution<double> share(0.1, 0.95);
        QList<int> moments;
        for (int i = 0; i < KillPointsPerCommand; ++i)
            moments.append(static_cast<int>(std::max<qint64>(1, static_cast<qint64>(share(m_random) * runLength))));
        return moments;
    }

    // A listings file with `count` listings of `state`, ready for upload, and the file of their IDs.
    QString listingsFile(const QString& name, int count, const QString& state)
    {
        // The listings are built in one transaction and the connection is closed. The file is then
        // copied into the temporary folder, and its IDs are written one per line for the "@file"
        // arguments.
        ListingsDatabase db;
        EXPECT_TRUE(db.created);
        QStringList ids;
        {
            UploadableListings listings(db, *s_sim);
            db.connection.database().transaction();
            for (int i = 0; i < count; ++i)
                ids.append(QString::number(listings.add(u"Tétel %1"_s.arg(i, 4, 10, QChar(u'0')),
                                                        {{u"Uploaded"_s, state}, {u"Finished"_s, u"a"_s}})));
            db.connection.database().commit();
        }
        db.connection.close();
        const QString path = base.filePath(name);
        // QFile::copy does not overwrite an existing file, so the old copy is removed first.
        QFile::remove(path);
        EXPECT_TRUE(QFile::copy(db.path, path));
        QFile idFile(base.filePath(name + u".ids"_s));
        EXPECT_TRUE(idFile.open(QIODevice::WriteOnly));
        idFile.write(ids.join(u'\n').toUtf8());
        return path;
    }

    QString copyOf(const QString& path, const QString& name)
    {
        const QString copy = base.filePath(name);
        QFile::remove(copy);
        EXPECT_TRUE(QFile::copy(path, copy));
        return copy;
    }

    QString emptyListingsFile(const QString& name)
    {
        const QString path = base.filePath(name);
        QFile::remove(path);
        EXPECT_TRUE(bq::CreateEmptyDatabase(path, bq::DatabaseKind::Listings).ok());
        return path;
    }

    static std::string Trace(const QString& command, int moment)
    {
        return QString(command + u": killed after %1 ms (seed %2)"_s.arg(moment).arg(CrashSeed)).toStdString();
    }

    QTemporaryDir base;
    // Seeded again for every test, so each test draws the same sequence of shares.
    std::mt19937 m_random{CrashSeed};
};

TEST_F(CrashSafetyTest, MoveAndBulkShowAllOrNothing)
{
    // Every killed run starts from a new copy of this file, so all rounds begin with the same
    // content.
    const QString pristine = listingsFile(u"sok.vdb"_s, ManyListings, u"n"_s);
    const QString ids = u"@"_s + pristine + u".ids"_s;
    const QStringList before = ListingsFile(pristine).listings();
    const QList<QStringList> commands{
        {u"move"_s, u"--to"_s, u"waiting"_s, u"--ids"_s, ids},
        {u"bulk"_s, u"--ids"_s, ids, u"--field"_s, u"Kikiáltási ár"_s, u"--op"_s, u"Növel"_s, u"--value"_s, u"100"_s},
    };
    for (const QStringList& command : commands) {
        const QString name = command.first();
        ProgramRun whole;
        const QString undisturbed = copyOf(pristine, name + u"-egesz.vdb"_s);
        const qint64 length = timedRun(command, undisturbed, &whole);
        ASSERT_EQ(whole.exitCode, 0) << whole.err.toStdString();
        const QStringList done = ListingsFile(undisturbed).listings();
        // The undisturbed run must change something; otherwise killed == before would pass without
        // proving anything.
        ASSERT_NE(done, before) << name.toStdString() << " changed nothing";

        for (const int moment : killMoments(length)) {
            const std::string trace = Trace(name, moment);
            const QString file = copyOf(pristine, name + u"-megolt.vdb"_s);
            // A run that finished before its moment leaves killed == done, which the checks below
            // also accept.
            runAndKill(command, file, moment);
            QStringList killed;
            {
                const ListingsFile afterKill(file);
                ASSERT_TRUE(afterKill.opened()) << trace;
                EXPECT_EQ(afterKill.integrity(), u"ok"_s) << trace;
                killed = afterKill.listings();
            }
            // One transaction: all of the change or none of it.
            EXPECT_TRUE(killed == before || killed == done) << trace << ": a half-done run is visible";

            const ProgramRun next = cli(command, file);
            EXPECT_EQ(next.exitCode, 0) << trace << ": " << next.err.toStdString();
            // Running the price raise a second time would add another 100, so bulk is compared
            // with done only when the killed run left nothing. A move run twice still ends as
            // done.
            if (killed == before || name == u"move"_s) {
                EXPECT_EQ(ListingsFile(file).listings(), done) << trace;
            }
        }
    }
}

TEST_F(CrashSafetyTest, ImportAddsTheWholeFileOrNothing)
{
    const QString source = listingsFile(u"forras.vdb"_s, ManyListings, u"n"_s);
    const QString csv = base.filePath(u"csere.csv"_s);
    const ProgramRun exported = cli({u"export"_s, csv}, source);
    ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    const QStringList command{u"import"_s, csv};

    ProgramRun whole;
    // Imports into an empty file; all 600 exported listings must arrive.
    const qint64 length = timedRun(command, emptyListingsFile(u"import-egesz.vdb"_s), &whole);
    ASSERT_EQ(whole.exitCode, 0) << whole.err.toStdString() << whole.out.toStdString();
    ASSERT_EQ(ListingsFile(base.filePath(u"import-egesz.vdb"_s)).scalar(u"SELECT count(*) FROM MarlioQor"_s),
              ManyListings);

    for (const int moment : killMoments(length)) {
        const std::string trace = Trace(u"import"_s, moment);
        const QString file = emptyListingsFile(u"import-megolt.vdb"_s);
        runAndKill(command, file, moment);
        qint64 killed = -1;
        {
            const ListingsFile afterKill(file);
            ASSERT_TRUE(afterKill.opened()) << trace;
            EXPECT_EQ(afterKill.integrity(), u"ok"_s) << trace;
            killed = afterKill.scalar(u"SELECT count(*) FROM MarlioQor"_s);
            // Either none or all 600 listings are visible, and no property row may point at a
            // listing that is not there.
            EXPECT_TRUE(killed == 0 || killed == ManyListings) << trace << ": " << killed << " listings visible";
            EXPECT_EQ(afterKill.scalar(u"SELECT count(*) FROM CatSpecProp WHERE product_id NOT IN "
                                       "(SELECT ID FROM MarlioQor)"_s),
                      0)
                << trace;
        }
        const ProgramRun next = cli(command, file);
        EXPECT_EQ(next.exitCode, 0) << trace << ": " << next.err.toStdString();
        // The next run adds a whole file on top of whatever the killed run kept: 0 becomes 600 and
        // 600 becomes 1200.
        EXPECT_EQ(ListingsFile(file).scalar(u"SELECT count(*) FROM MarlioQor"_s), killed + ManyListings) << trace;
    }
}

TEST_F(CrashSafetyTest, UploadNeverLosesTrackOfAListingTheMarketplaceHolds)
{
    const QStringList command{u"upload"_s, u"--yes"_s};
    const auto onMarketplace = [](int since) {
        QMap<qint64, int> copies; // the seller's listing id → listings the marketplace holds of it
        for (const MarlioSimProcess::Listing& listing : s_sim->listingsAfter(u"demo"_s, since))
            ++copies[listing.sellerId];
        return copies;
    };

    int since = s_sim->lastProductId(u"demo"_s);
    ProgramRun whole;
    // Eight listings in state "c"; the undisturbed upload must put each of them on the
    // marketplace.
    const qint64 length = timedRun(command, listingsFile(u"feltolt-egesz.vdb"_s, UploadListings, u"c"_s), &whole);
    ASSERT_EQ(whole.exitCode, 0) << whole.err.toStdString();
    ASSERT_EQ(onMarketplace(since).size(), UploadListings);

    int round = 0;
    for (const int moment : killMoments(length)) {
        const std::string trace = Trace(u"upload"_s, moment);
        // Each round uses a new file with its own name, so no round sees another's marks.
        const QString file = listingsFile(u"feltolt-%1.vdb"_s.arg(++round), UploadListings, u"c"_s);
        // Reset just before the kill, so only the copies sent in this round are counted.
        since = s_sim->lastProductId(u"demo"_s);
        runAndKill(command, file, moment);
        const auto expectAccountedFor = [&](const char* when) {
            const ListingsFile listings(file);
            ASSERT_TRUE(listings.opened()) << trace << when;
            EXPECT_EQ(listings.integrity(), u"ok"_s) << trace << when;
            const QMap<qint64, int> held = onMarketplace(since);
            QSqlQuery query(listings.database());
            query.exec(u"SELECT ID, Uploaded FROM MarlioQor"_s);
            QMap<qint64, QString> states;
            while (query.next())
                states.insert(query.value(0).toLongLong(), query.value(1).toString());
            // Returns which of the given listings carry a sending mark.
            const auto marked = bq::UploadSendingMarked(listings.database(), states.keys());
            ASSERT_TRUE(marked.ok()) << trace << when;
            for (auto it = states.cbegin(); it != states.cend(); ++it) {
                const int copies = held.value(it.key());
                // The rules for every listing: never two copies. A listing in state "a" has
                // exactly one copy. A listing held without being "a" must carry a mark.
                EXPECT_LE(copies, 1) << trace << when << ": listing " << it.key() << " sent twice";
                if (it.value() == u"a"_s) {
                    EXPECT_EQ(copies, 1) << trace << when << ": listing " << it.key() << " uploaded, not held";
                } else if (copies == 1) {
                    EXPECT_TRUE(marked->contains(it.key()))
                        << trace << when << ": listing " << it.key() << " held, but neither uploaded nor marked";
                }
            }
        };
        expectAccountedFor(" (after the kill)");

        // On a fast turn the run may have finished before its kill moment: then nothing waits.
        bool anyWaiting = false;
        {
            const ListingsFile listings(file);
            QSqlQuery waiting(listings.database());
            // True only when some listing is not yet "a".
            anyWaiting = waiting.exec(u"SELECT 1 FROM MarlioQor WHERE Uploaded <> 'a'"_s) && waiting.next();
        }
        const ProgramRun next = cli(command, file);
        EXPECT_FALSE(next.crashed) << trace;
        if (anyWaiting) {
            // A next run that has listings waiting must reach the printed total line.
            EXPECT_TRUE(next.out.contains(u"Összesen: "_s)) << trace << ": " << next.err.toStdString();
        }
        expectAccountedFor(" (after the next run)");
        // The next run sent everything but what may be on the marketplace already.
        const ListingsFile listings(file);
        QSqlQuery waiting(listings.database());
        waiting.exec(u"SELECT ID FROM MarlioQor WHERE Uploaded <> 'a'"_s);
        QList<qint64> notUploaded;
        while (waiting.next())
            notUploaded.append(waiting.value(0).toLongLong());
        const auto marked = bq::UploadSendingMarked(listings.database(), notUploaded);
        ASSERT_TRUE(marked.ok()) << trace;
        // After the next run, the listings still not "a" must be exactly the marked ones, so none
        // is left unsent without a mark.
        EXPECT_EQ(*marked, notUploaded) << trace << ": a listing was left unsent without a mark";
    }
}

TEST_F(CrashSafetyTest, DownloadKeepsWholeListingsAndTheNextRunFinishes)
{
    const QStringList command{u"download"_s, u"--types"_s, u"all"_s};
    ProgramRun whole;
    const QString undisturbed = emptyListingsFile(u"letolt-egesz.vdb"_s);
    const qint64 length = timedRun(command, undisturbed, &whole);
    ASSERT_EQ(whole.exitCode, 0) << whole.err.toStdString();
    // Keyed by ProductID, because two files can store the same downloaded listing under different
    // row IDs.
    const QStringList done = ListingsFile(undisturbed).listings(u"ProductID"_s);
    ASSERT_FALSE(done.isEmpty());

    for (const int moment : killMoments(length)) {
        const std::string trace = Trace(u"download"_s, moment);
        const QString file = emptyListingsFile(u"letolt-megolt.vdb"_s);
        runAndKill(command, file, moment);
        {
            const ListingsFile afterKill(file);
            ASSERT_TRUE(afterKill.opened()) << trace;
            EXPECT_EQ(afterKill.integrity(), u"ok"_s) << trace;
            // Every listing left by a killed run must equal one from the whole run, so none is
            // stored only in part.
            for (const QString& listing : afterKill.listings(u"ProductID"_s))
                EXPECT_TRUE(done.contains(listing)) << trace << ": a listing is half stored: " << listing.toStdString();
        }
        const ProgramRun next = cli(command, file);
        EXPECT_EQ(next.exitCode, 0) << trace << ": " << next.err.toStdString() << next.out.toStdString();
        // The next run must complete the file to exactly what the undisturbed download produced.
        EXPECT_EQ(ListingsFile(file).listings(u"ProductID"_s), done) << trace;
    }
}

} // namespace
