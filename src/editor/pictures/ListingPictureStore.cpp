/*
 * Reads and writes one picture column of a listing row with plain SQL through the database handle
 * it holds. Both load and store first map the caller's column name onto the fixed list of picture
 * columns, so only a listed name reaches the query text; the listing id and the picture bytes go
 * in as bound values. Each failure becomes an Error: unknown column, failed query or no matching
 * row.
 */
#include "editor/pictures/ListingPictureStore.h"

#include "core/ListingCodes.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

Error unknownColumn(const QString& column)
{
    return Error{u"Ismeretlen képoszlop: %1"_s.arg(column)};
}

Error missingListing(qint64 listingId)
{
    return Error{u"Nincs ilyen aukció: %1"_s.arg(listingId)};
}

Error databaseError(const QSqlQuery& query)
{
    return Error{u"Adatbázis hiba: %1"_s.arg(query.lastError().text())};
}

} // namespace

ListingPictureStore::ListingPictureStore(QSqlDatabase database) : m_database(std::move(database)) { }

std::optional<QString> ListingPictureStore::PictureColumn(const QString& column)
{
    // The match ignores case, but the listed spelling is returned, so "mainpic" yields the name
    // exactly as it stands in PictureColumns.
    for (QLatin1StringView name : PictureColumns) {
        if (column.compare(name, Qt::CaseInsensitive) == 0)
            return QString(name);
    }
    return std::nullopt;
}

Result<QByteArray> ListingPictureStore::load(qint64 listingId, const QString& column) const
{
    const std::optional<QString> name = PictureColumn(column);
    if (!name)
        return unknownColumn(column);
    // The column name comes from the fixed list above, never from outside.
    QSqlQuery query(m_database);
    query.prepare(u"SELECT %1 FROM %2 WHERE ID = ?"_s.arg(*name, ListingsTable));
    query.addBindValue(listingId);
    if (!query.exec())
        return databaseError(query);
    // No row means the id does not exist; a row whose column is NULL converts to an empty array,
    // which is the no-picture case.
    if (!query.next())
        return missingListing(listingId);
    return query.value(0).toByteArray();
}

Status ListingPictureStore::store(qint64 listingId, const QString& column, const QByteArray& jpeg) const
{
    const std::optional<QString> name = PictureColumn(column);
    if (!name)
        return unknownColumn(column);
    QSqlQuery query(m_database);
    query.prepare(u"UPDATE %1 SET %2 = ? WHERE ID = ?"_s.arg(ListingsTable, *name));
    query.addBindValue(jpeg);
    query.addBindValue(listingId);
    if (!query.exec())
        return databaseError(query);
    if (query.numRowsAffected() < 1)
        return missingListing(listingId);
    return {};
}

} // namespace bq
