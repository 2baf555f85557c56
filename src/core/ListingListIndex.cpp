#include "core/ListingListIndex.h"

#include "core/DatabaseTexts.h"
#include "core/SqliteHandle.h"
#include "core/UserInteraction.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

std::atomic<qint64> g_progressFrom{-1};

bool hasIndex(const QSqlDatabase& db)
{
    QSqlQuery query(db);
    query.prepare(u"SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ?"_s);
    query.addBindValue(QString::fromLatin1(ListingListIndexName));
    return query.exec() && query.next();
}

qint64 listingCount(const QSqlDatabase& db)
{
    QSqlQuery query(db);
    return query.exec(u"SELECT count(*) FROM MarlioQor"_s) && query.next() ? query.value(0).toLongLong() : 0;
}

QByteArray createIndexStatement()
{
    return QByteArrayLiteral("CREATE INDEX IF NOT EXISTS ") + ListingListIndexName
        + " ON MarlioQor (Uploaded, ProductName, ID, ProductQt, Category, Country, region, Duration, "
          "ProductBidInc, ProductFixPrice, ProductMinPrice, ProductUpsetPrice, ProductReBidTime, "
          "ProductBidstartDate, Payment, Subtitle, Mistake)";
}

// Runs one statement on the handle; the engine's message on a failure.
Status execute(sqlite3* handle, const char* sql)
{
    char* message = nullptr;
    if (sqlite3_exec(handle, sql, nullptr, nullptr, &message) == SQLITE_OK)
        return {};
    const QString text = QString::fromUtf8(message ? message : sqlite3_errmsg(handle));
    sqlite3_free(message);
    return Error{text};
}

int stopWhenAsked(void* stop)
{
    return static_cast<const std::atomic<bool>*>(stop)->load() ? 1 : 0;
}

// Creates the index inside a savepoint, so it is all there or not at all, also within a
// transaction of the caller. `stop` ends the work between two steps of the engine.
Status createIndex(sqlite3* handle, const std::atomic<bool>& stop)
{
    if (Status begun = execute(handle, "SAVEPOINT listing_list_index"); !begun)
        return begun;
    sqlite3_progress_handler(handle, 1000, &stopWhenAsked, const_cast<std::atomic<bool>*>(&stop));
    Status created = execute(handle, createIndexStatement().constData());
    sqlite3_progress_handler(handle, 0, nullptr, nullptr);
    if (!created) {
        (void)execute(handle, "ROLLBACK TO listing_list_index");
        (void)execute(handle, "RELEASE listing_list_index");
        return stop ? Status(Error{DatabaseTexts::listIndexCancelled()}) : created;
    }
    return execute(handle, "RELEASE listing_list_index");
}

// The index built on a thread of its own while the progress window shows; the calling thread
// keeps the windows responsive and touches the connection not at all until the thread is done.
Status createIndexWithProgress(sqlite3* handle, UserInteraction& ui)
{
    std::atomic<bool> stop{false};
    std::mutex mutex;
    std::condition_variable doneChanged;
    bool done = false;
    Status result;
    ui.beginOpenEndedProgress(DatabaseTexts::buildingListIndex(), [&stop] { stop = true; });
    std::thread worker([&] {
        Status created = createIndex(handle, stop);
        const std::lock_guard lock(mutex);
        result = std::move(created);
        done = true;
        doneChanged.notify_one();
    });
    for (;;) {
        {
            std::unique_lock lock(mutex);
            if (doneChanged.wait_for(lock, std::chrono::milliseconds(40), [&done] { return done; }))
                break;
        }
        ui.keepResponsive();
    }
    worker.join();
    ui.endOpenEndedProgress();
    return result;
}

} // namespace

void SetListingListIndexProgressFrom(qint64 listings)
{
    g_progressFrom = listings;
}

Status EnsureListingListIndex(const QSqlDatabase& db, UserInteraction& ui)
{
    if (hasIndex(db))
        return {};
    sqlite3* handle = SqliteHandle(db);
    if (!handle)
        return Error{u"Az adatbázis nincs megnyitva."_s};
    const qint64 progressFrom = g_progressFrom >= 0 ? g_progressFrom.load() : ListingListIndexProgressFrom;
    if (listingCount(db) >= progressFrom)
        return createIndexWithProgress(handle, ui);
    const std::atomic<bool> never{false};
    ui.setBusy(true);
    Status created = createIndex(handle, never);
    ui.setBusy(false);
    return created;
}

} // namespace bq
