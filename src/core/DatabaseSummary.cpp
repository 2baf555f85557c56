/*
 * Builds a DatabaseSummary of an open file. It first reads the table names, then fills in either
 * the sold-item count or the listing counts by state. Every kind other than Sold takes the
 * listings branch. One prepared count query is run three times, bound to a different state each
 * time.
 */
#include "core/DatabaseSummary.h"

#include "core/DatabaseConnection.h"
#include "core/ListingCodes.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

QStringList tableNames(const DatabaseConnection& connection)
{
    QStringList tables;
    QSqlQuery query(connection.database());
    // sqlite_master lists every schema object; the filters keep only tables and drop the engine's
    // own sqlite_ ones, sorted by name.
    query.exec(u"SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%' ORDER BY name"_s);
    while (query.next())
        tables.append(query.value(0).toString());
    return tables;
}

// Binds `state` to the query's one placeholder, runs it and returns its single count; the caller
// prepares the query once and calls this per state.
qint64 listingsInState(QSqlQuery& count, QLatin1StringView state)
{
    count.addBindValue(QString(state));
    count.exec();
    count.next();
    return count.value(0).toLongLong();
}

} // namespace

DatabaseSummary SummarizeDatabase(const DatabaseConnection& connection, DatabaseKind kind)
{
    DatabaseSummary summary;
    summary.tables = tableNames(connection);
    if (kind == DatabaseKind::Sold) {
        summary.soldItems = connection.rowCount(SoldTable);
        return summary;
    }
    QSqlQuery count(connection.database());
    count.prepare(u"SELECT count(*) FROM MarlioQor WHERE Uploaded = ?"_s);
    summary.editing = listingsInState(count, StateEditing);
    summary.waiting = listingsInState(count, StateWaiting);
    summary.uploaded = listingsInState(count, StateUploaded);
    return summary;
}

} // namespace bq
