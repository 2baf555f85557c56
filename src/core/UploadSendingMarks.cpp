/*
 * Keeps marked listing IDs in an SQLite table of their own. Marking creates the table when it is
 * needed. Clearing and reading check sqlite_master first and treat a missing table as holding no
 * marks, so they never create it. A failing query returns the driver's error text.
 */
#include "core/UploadSendingMarks.h"

#include "core/BoundIdList.h"

#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

const auto kTable = u"UploadSending"_s;

bool tableExists(const QSqlDatabase& db)
{
    QSqlQuery query(db);
    query.prepare(u"SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"_s);
    query.addBindValue(kTable);
    // A failed query counts as no table.
    return query.exec() && query.next();
}

} // namespace

Status MarkUploadSending(const QSqlDatabase& db, qint64 id)
{
    QSqlQuery query(db);
    if (!query.exec(u"CREATE TABLE IF NOT EXISTS UploadSending (ID INTEGER PRIMARY KEY)"_s))
        return Error{query.lastError().text()};
    // OR IGNORE means marking an ID twice leaves one row instead of failing on the primary key.
    query.prepare(u"INSERT OR IGNORE INTO UploadSending (ID) VALUES (?)"_s);
    query.addBindValue(id);
    if (!query.exec())
        return Error{query.lastError().text()};
    return {};
}

Status ClearUploadSending(const QSqlDatabase& db, const QList<qint64>& ids)
{
    if (ids.isEmpty() || !tableExists(db))
        return {};
    QSqlQuery query(db);
    query.prepare(u"DELETE FROM UploadSending WHERE ID IN ("_s + BoundIdsSelect + u')');
    query.addBindValue(BoundIdList(ids));
    if (!query.exec())
        return Error{query.lastError().text()};
    return {};
}

Result<QList<qint64>> UploadSendingMarked(const QSqlDatabase& db, const QList<qint64>& ids)
{
    if (ids.isEmpty() || !tableExists(db))
        return QList<qint64>{};
    QSqlQuery query(db);
    query.prepare(u"SELECT ID FROM UploadSending WHERE ID IN ("_s + BoundIdsSelect + u')');
    query.addBindValue(BoundIdList(ids));
    if (!query.exec())
        return Error{query.lastError().text()};
    QSet<qint64> marked;
    while (query.next())
        marked.insert(query.value(0).toLongLong());
    QList<qint64> inOrder;
    // Walks ids rather than the result set to keep the caller's order: ids [7, 3, 7] with only 7
    // marked give [7, 7].
    for (const qint64 id : ids) {
        if (marked.contains(id))
            inOrder.append(id);
    }
    return inOrder;
}

} // namespace bq
