/*
 * Adds the list and description indexes to a listings file that lacks them, taking both
 * definitions from the built-in schema so they match those of new files. EnsureListingListIndex
 * first checks sqlite_master, then builds both inside one savepoint on the raw SQLite handle.
 * Small files are built under the busy cursor, and files at or above the threshold go through
 * RunLongDatabaseWork. g_progressFrom holds a threshold set by tests and overrides the default
 * while it is not negative.
 */
#include "core/ListingListIndex.h"

#include "core/DatabaseTexts.h"
#include "core/EmptyDatabases.h"
#include "core/LongDatabaseWork.h"
#include "core/SqliteHandle.h"
#include "core/UserInteraction.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

#include <atomic>
#include <chrono>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

std::atomic<qint64> g_progressFrom{-1};

bool hasIndexes(const QSqlDatabase& db)
{
    QSqlQuery query(db);
    query.prepare(u"SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name IN (?, ?)"_s);
    query.addBindValue(QString::fromLatin1(ListingListIndexName));
    query.addBindValue(QString::fromLatin1(ListingSearchIndexName));
    // Both names must be found; a file with only one of them, or a failed query, counts as lacking
    // the indexes.
    return query.exec() && query.next() && query.value(0).toInt() == 2;
}

qint64 listingCount(const QSqlDatabase& db)
{
    QSqlQuery query(db);
    // A failed count reads as 0, so such a file is indexed without the progress window.
    return query.exec(u"SELECT count(*) FROM MarlioQor"_s) && query.next() ? query.value(0).toLongLong() : 0;
}

// The schema's statements of both indexes, each made only where it is missing; empty when the
// schema lacks either.
QByteArray createIndexesStatement()
{
    QByteArray statements;
    for (const char* name : {ListingListIndexName, ListingSearchIndexName}) {
        QString statement = SchemaIndexStatement(DatabaseKind::Listings, QLatin1StringView(name));
        if (statement.isEmpty())
            return {};
        // Inserted right after "CREATE INDEX ": "CREATE INDEX MarlioQor_List ON ..." becomes
        // "CREATE INDEX IF NOT EXISTS MarlioQor_List ON ...". An index already present is then
        // kept when only the other one is missing.
        statement.insert(QStringView(u"CREATE INDEX ").size(), u"IF NOT EXISTS "_s);
        // Both statements are joined into one text, which sqlite3_exec runs one statement after
        // the other.
        statements += statement.toUtf8() + ' ';
    }
    return statements;
}

// Runs one statement on the handle; the engine's message on a failure.
Status execute(sqlite3* handle, const char* sql)
{
    char* message = nullptr;
    if (sqlite3_exec(handle, sql, nullptr, nullptr, &message) == SQLITE_OK)
        return {};
    // sqlite3_exec's own message is preferred; without one, the connection's last error text is
    // used.
    const QString text = QString::fromUtf8(message ? message : sqlite3_errmsg(handle));
    sqlite3_free(message);
    return Error{text};
}

// Creates the indexes inside a savepoint, so they are all there or not at all, also within a
// transaction of the caller.
Status createIndexes(sqlite3* handle)
{
    if (Status begun = execute(handle, "SAVEPOINT listing_list_index"); !begun)
        return begun;
    const QByteArray statements = createIndexesStatement();
    Status created = statements.isEmpty() ? Status(Error{u"A listák indexének leírása hiányzik."_s})
                                          : execute(handle, statements.constData());
    if (!created) {
        (void)execute(handle, "ROLLBACK TO listing_list_index");
        (void)execute(handle, "RELEASE listing_list_index");
        return created;
    }
    return execute(handle, "RELEASE listing_list_index");
}

} // namespace

void SetListingListIndexProgressFrom(qint64 listings)
{
    g_progressFrom = listings;
}

Status EnsureListingListIndex(const QSqlDatabase& db, UserInteraction& ui)
{
    if (hasIndexes(db))
        return {};
    sqlite3* handle = SqliteHandle(db);
    if (!handle)
        return Error{u"Az adatbázis nincs megnyitva."_s};
    // With the default of 20000, a file of 20000 listings gets the progress window and one of
    // 19999 the busy cursor.
    const qint64 progressFrom = g_progressFrom >= 0 ? g_progressFrom.load() : ListingListIndexProgressFrom;
    if (listingCount(db) >= progressFrom) {
        const LongWorkTexts texts{DatabaseTexts::buildingListIndex(), DatabaseTexts::listIndexCancelled()};
        // A zero quiet time shows the progress window at once, and its "Mégse" can interrupt the
        // running statement through the engine's progress handler.
        return RunLongDatabaseWork(handle, ui, texts, std::chrono::milliseconds(0),
                                   [handle] { return createIndexes(handle); });
    }
    ui.setBusy(true);
    Status created = createIndexes(handle);
    ui.setBusy(false);
    return created;
}

} // namespace bq
