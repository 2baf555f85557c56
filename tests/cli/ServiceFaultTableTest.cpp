// Every operation of the marketplace service, through the command that uses it, against every
// fault marlio-sim can inject: the command ends normally with a non-zero exit and a Hungarian
// message, and what the seller has stays whole: the reference caches and delivery templates,
// the listings and sold-items files, and an upload that the marketplace may or may not hold is
// marked so that it is not sent again unasked.
#include "core/DatabaseConnection.h"
#include "core/EmptyDatabases.h"
#include "core/UploadSendingMarks.h"
#include "support/ListingsDatabase.h"
#include "support/ProgramRun.h"
#include "support/SimTestSuite.h"
#include "support/UploadableListings.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <functional>
#include <iostream>

using namespace Qt::StringLiterals;

namespace {

// The faults of the sim, each hitting every call of its operation until cleared (the network
// layer sends a request once more on its own after a kept-alive connection dropped).
const QStringList Faults{u"delay=5000"_s, u"http500"_s,    u"fault"_s,      u"malformed"_s,
                         u"drop"_s,       u"drop-after"_s, u"trickle=100"_s};

// Short enough that the table runs in seconds: the silence of "delay" ends at the receive
// time-out, the steady bytes of "trickle" at three of them (the call's deadline).
const QString ReceiveTimeoutMs = u"300"_s;

// One row of the table: a service operation and the command that calls it.
struct Row {
    QString operation;
    QStringList command;
    // A cache file removed before the run, so that the command has to fetch it.
    QString removedCache;
};

// The contents of every row of every table of a database file, in a comparable text.
QString DatabaseDump(const QString& path)
{
    bq::DatabaseConnection connection(u"dump"_s);
    if (!connection.open(path))
        return u"(nem nyitható meg)"_s;
    QString dump;
    QSqlQuery tables(connection.database());
    tables.exec(u"SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"_s);
    while (tables.next()) {
        const QString table = tables.value(0).toString();
        dump += table + u":\n"_s;
        QSqlQuery rows(connection.database());
        rows.exec(u"SELECT * FROM \""_s + table + u"\" ORDER BY rowid"_s);
        while (rows.next()) {
            for (int i = 0; i < rows.record().count(); ++i)
                dump += rows.value(i).toString() + u'|';
            dump += u'\n';
        }
    }
    return dump;
}

class ServiceFaultTable : public SimTestSuite {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(s_sim->clearFaults());
        ASSERT_TRUE(listings.created);
        describedListing = listings.insert(
            {{u"ProductName"_s, u"Leírásos"_s}, {u"ProductDesc"_s, u"<p onclick=\"x\">Régi leírás</p>"_s}});
        listings.connection.close();
        sold = base.filePath(u"eladott.vdb"_s);
        ASSERT_TRUE(bq::CreateEmptyDatabase(sold, bq::DatabaseKind::Sold).ok());
        // The caches and delivery templates of a good day, then the short time-out.
        for (const QStringList& command : {QStringList{u"refresh"_s}, QStringList{u"delivery-templates"_s}}) {
            const ProgramRun prepared = cli(command);
            ASSERT_EQ(prepared.exitCode, 0) << prepared.err.toStdString();
        }
        ASSERT_EQ(cli({u"settings"_s, u"set"_s, u"SERVICETIMEOUT"_s, ReceiveTimeoutMs}).exitCode, 0);
    }
    void TearDown() override { s_sim->clearFaults(); }

    ProgramRun cli(const QStringList& command)
    {
        return RunCli(base.path(),
                      QStringList{u"--service"_s, s_sim->baseUrl(), u"--user"_s, u"demo"_s, u"--password"_s, u"demo"_s,
                                  u"--db"_s, databaseFor(command)}
                          + command);
    }

    QString databaseFor(const QStringList& command) const
    {
        if (command.startsWith(u"sold"_s))
            return sold;
        if (command.startsWith(u"download"_s))
            return downloaded;
        return listings.path;
    }

    QString dataDir() const { return base.filePath(u"MarlioQor/data"_s); }

    // The reference caches and delivery-template files, by name with a digest of each.
    QStringList cacheFiles() const
    {
        QStringList files;
        QDirIterator it(dataDir(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.endsWith(u".ini"_s) || path.endsWith(u".vdb"_s) || path.contains(u"lock"_s))
                continue;
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            files.append(
                path.mid(dataDir().size()) + u' '
                + QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5).toHex()));
        }
        files.sort();
        return files;
    }

    // What the seller has that the command may touch.
    struct Snapshot {
        QStringList caches;
        QString listings;
        QString sold;
        QString downloaded;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot snapshot() const
    {
        return {cacheFiles(), DatabaseDump(listings.path), DatabaseDump(sold), DatabaseDump(downloaded)};
    }

    // A listing waiting for upload that only this run sends.
    qint64 addWaitingListing(const QString& title)
    {
        EXPECT_TRUE(listings.connection.open(listings.path).ok());
        const qint64 id = UploadableListings(listings, *s_sim).add(title);
        listings.connection.close();
        return id;
    }

    // After a failed upload of `id`: the marketplace holds the listing only if the file marks
    // it as sent without an answer, and the listing is still waiting either way.
    void expectUploadAccountedFor(qint64 id, int lastProductBefore, const QString& cell)
    {
        bool onMarketplace = false;
        for (const MarlioSimProcess::Listing& listing : s_sim->listingsAfter(u"demo"_s, lastProductBefore))
            onMarketplace = onMarketplace || listing.sellerId == id;
        ASSERT_TRUE(listings.connection.open(listings.path).ok());
        const QString state = listings.value(id, u"Uploaded"_s).toString();
        const auto marked = bq::UploadSendingMarked(listings.connection.database(), {id});
        listings.connection.close();
        EXPECT_EQ(state, u"c"_s) << cell.toStdString();
        ASSERT_TRUE(marked.ok()) << cell.toStdString();
        if (onMarketplace) {
            EXPECT_EQ(marked->size(), 1) << cell.toStdString() << ": on the marketplace, but not marked as sent";
        }
    }

    QTemporaryDir base;
    ListingsDatabase listings;
    qint64 describedListing = 0;
    QString sold;
    QString downloaded;
};

// The message a seller reads: the error-list line of an upload, else the first line that names
// the service or says what broke off.
QString MessageOf(const ProgramRun& run)
{
    const QStringList lines = QString(run.err + u'\n' + run.out).split(u'\n', Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        if (line.contains(u"sorban - "_s))
            return line.trimmed();
    }
    for (const QString& line : lines) {
        if (line.contains(u"szolgáltatás"_s) || line.contains(u"megszakadt"_s))
            return line.trimmed();
    }
    return run.err.trimmed();
}

bool ReadsAsHungarian(const QString& message)
{
    for (const QString& word : {u"szolgáltatás"_s, u"megszakadt"_s, u"sikertelen"_s, u"hiba"_s}) {
        if (message.contains(word, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

TEST_F(ServiceFaultTable, EveryOperationUnderEveryFaultFailsCleanlyAndLosesNothing)
{
    const QString idText = QString::number(describedListing);
    const QList<Row> rows{
        {u"wsdl"_s, {u"refresh"_s}, {}},
        {u"getversions"_s, {u"refresh"_s}, {}},
        {u"getcatspecproperties"_s, {u"refresh"_s}, {}},
        {u"getcategories"_s, {u"refresh"_s}, {}},
        {u"getcountries"_s, {u"refresh"_s}, u"country_ok.csv"_s},
        {u"getregions"_s, {u"refresh"_s}, u"region_ok.csv"_s},
        {u"dologin"_s, {u"login"_s}, {}},
        {u"dologin"_s, {u"fees"_s, u"--ids"_s, idText}, {}},
        {u"getdeliverytemplates"_s, {u"delivery-templates"_s}, {}},
        {u"checkhtml"_s, {u"listing"_s, u"description"_s, idText, u"--check"_s}, {}},
        {u"doupload"_s, {u"upload"_s, u"--yes"_s}, {}},
        {u"dodownload"_s, {u"download"_s}, {}},
        {u"dodownloadsold"_s, {u"sold"_s, u"download"_s}, {}},
    };
    QString table;
    int cells = 0;
    int uploads = 0;
    for (const Row& row : rows) {
        for (const QString& fault : Faults) {
            const QString cell = row.operation + u" × "_s + fault + u" ("_s + row.command.join(u' ') + u')';
            QStringList command = row.command;
            qint64 uploaded = 0;
            if (row.operation == u"doupload"_s) {
                uploaded = addWaitingListing(u"Hibatábla "_s + QString::number(++uploads));
                command += {u"--ids"_s, QString::number(uploaded)};
            }
            downloaded = base.filePath(u"letoltott-%1.vdb"_s.arg(++cells));
            ASSERT_TRUE(bq::CreateEmptyDatabase(downloaded, bq::DatabaseKind::Listings).ok());
            if (!row.removedCache.isEmpty())
                QFile::remove(dataDir() + u'/' + row.removedCache);
            const int lastProduct = s_sim->lastProductId(u"demo"_s);
            const Snapshot before = snapshot();

            ASSERT_TRUE(s_sim->injectFaults(row.operation + u':' + fault + u":0"_s)) << cell.toStdString();
            const ProgramRun run = cli(command);
            ASSERT_TRUE(s_sim->clearFaults());

            const QString message = MessageOf(run);
            EXPECT_FALSE(run.crashed) << cell.toStdString();
            EXPECT_NE(run.exitCode, 0) << cell.toStdString() << "\n" << run.out.toStdString();
            EXPECT_TRUE(ReadsAsHungarian(message)) << cell.toStdString() << ": " << message.toStdString();
            if (uploaded) {
                expectUploadAccountedFor(uploaded, lastProduct, cell);
                Snapshot after = snapshot();
                after.listings = before.listings; // checked above
                EXPECT_TRUE(after == before) << cell.toStdString();
            } else {
                EXPECT_TRUE(snapshot() == before) << cell.toStdString();
            }
            if (!row.removedCache.isEmpty()) {
                ASSERT_EQ(cli({u"refresh"_s}).exitCode, 0) << "the caches of a good day again";
            }
            table += row.operation + u'\t' + row.command.first() + u'\t' + fault + u'\t' + QString::number(run.exitCode)
                + u'\t' + message + u'\n';
        }
    }
    std::cout << table.toStdString();
}

} // namespace
