/*
 * Writes one downloaded listing into the database handed to the constructor. contains looks up an
 * existing row by marketplace product code. store inserts the listing row first and then its
 * category-specific rows, linking each of them through the new row's ID as product_id. All of
 * store's writes run inside one ScopedTransaction, and every early return happens before its
 * commit.
 */
#include "download/DownloadedListingStore.h"

#include "core/ScopedTransaction.h"
#include "download/DownloadedListing.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

Error QueryError(const QSqlQuery& query)
{
    return {query.lastError().text()};
}

} // namespace

DownloadedListingStore::DownloadedListingStore(QSqlDatabase database) : m_database(std::move(database)) { }

Result<bool> DownloadedListingStore::contains(qint32 productId) const
{
    QSqlQuery query(m_database);
    query.prepare(u"SELECT 1 FROM MarlioQor WHERE ProductID = ? LIMIT 1"_s);
    query.addBindValue(productId);
    if (!query.exec())
        return QueryError(query);
    // True when the query returned a row, false when nothing matched.
    return query.next();
}

Result<qint64> DownloadedListingStore::store(const DownloadedListing& listing) const
{
    ScopedTransaction transaction(m_database);
    QStringList names;
    QSqlQuery row(m_database);
    for (const DownloadedListing::Column& column : listing.columns)
        names.append(column.name);
    // The picture columns follow the ordinary ones in slot order, and only filled slots get a
    // column; the bind loop below keeps the same order and the same filter. With 25 columns and
    // pictures in slots 0 and 2, the statement has 27 names and 27 placeholders.
    for (int slot = 0; slot < PictureSlots; ++slot) {
        if (!listing.pictures.at(slot).isEmpty())
            names.append(QString(PictureColumns[slot]));
    }
    row.prepare(u"INSERT INTO MarlioQor ("_s + names.join(u", "_s) + u") VALUES ("_s
                + QStringList(names.size(), u"?"_s).join(u", "_s) + u')');
    for (const DownloadedListing::Column& column : listing.columns)
        row.addBindValue(column.value);
    for (const QByteArray& picture : listing.pictures) {
        if (!picture.isEmpty())
            row.addBindValue(picture);
    }
    if (!row.exec())
        return QueryError(row);
    const qint64 id = row.lastInsertId().toLongLong();

    QSqlQuery property(m_database);
    property.prepare(u"INSERT INTO CatSpecProp (product_id, Property_id, Property) VALUES (?, ?, ?)"_s);
    // The same prepared statement runs once per property, and the first failure returns without
    // committing.
    for (const DownloadedListing::Property& value : listing.properties) {
        property.addBindValue(id);
        property.addBindValue(value.propertyId);
        property.addBindValue(value.value);
        if (!property.exec())
            return QueryError(property);
    }
    if (!transaction.commit())
        return Error{m_database.lastError().text()};
    return id;
}

} // namespace bq
