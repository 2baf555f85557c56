/*
 * Reads and writes one listing's row of the listing table for the editor. GetAllDataFromTable
 * fills EditorValues from a fixed column list. writeRow binds the same values back in one UPDATE
 * that also marks the row complete and being edited. SaveListing and SaveNewListing wrap writeRow
 * in one transaction, adding the insert and the pictures for a new listing, and commit only if
 * every step succeeded. StoreNames and DiscardIncomplete are single statements outside any
 * transaction opened here.
 */
#include "editor/ListingEditorStore.h"

#include "core/ListingCodes.h"
#include "core/ScopedTransaction.h"
#include "editor/pictures/ListingPictureStore.h"
#include "refdata/CategoryPropertyStore.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

// Wraps the driver's last error text as this module's error.
Error queryError(const QSqlQuery& query)
{
    return Error{query.lastError().text()};
}

} // namespace

// QSqlDatabase is a handle to a named connection, so every query here runs on the caller's
// connection.
ListingEditorStore::ListingEditorStore(QSqlDatabase database) : m_database(std::move(database)) { }

// Returns every column of the row in table order, with its name and raw value.
Result<QList<StoredColumn>> ListingEditorStore::ReadAllColumns(qint64 listingId) const
{
    QSqlQuery query(m_database);
    query.prepare(u"SELECT * FROM MarlioQor WHERE ID = ?"_s);
    query.addBindValue(listingId);
    if (!query.exec())
        return queryError(query);
    // A missing row is an error, not an empty list.
    if (!query.next())
        return Error{u"Nincs ilyen aukció: "_s + QString::number(listingId)};
    const QSqlRecord record = query.record();
    QList<StoredColumn> columns;
    columns.reserve(record.count());
    for (int column = 0; column < record.count(); ++column)
        columns.append({record.fieldName(column), query.value(column)});
    return columns;
}

Result<EditedListing> ListingEditorStore::GetAllDataFromTable(qint64 listingId) const
{
    QSqlQuery query(m_database);
    query.prepare(u"SELECT ProductName, Subtitle, Category, ProductDesc, Country, region, ProductPlace, "
                  "ProductReBidTime, Duration, ProductBidstartDate, AuktionType, ProductBidInc, ProductFixPrice, "
                  "ProductMinPrice, ProductUpsetPrice, ProductQt, ProductFlag, Features, BestofferPercent, Payment, "
                  "Warranty, Finished FROM MarlioQor WHERE ID = ?"_s);
    query.addBindValue(listingId);
    if (!query.exec())
        return queryError(query);
    if (!query.next())
        return Error{u"Nincs ilyen aukció: "_s + QString::number(listingId)};
    // toInt gives 0 for NULL or non-numeric values, so such columns read as 0.
    const auto number = [&query](int column) { return query.value(column).toInt(); };
    EditedListing listing;
    EditorValues& v = listing.values;
    v.listingId = listingId;
    v.name = query.value(0).toString();
    v.subtitle = query.value(1).toString();
    v.categoryId = number(2);
    v.description = query.value(3).toString();
    v.countryId = number(4);
    v.regionId = number(5);
    v.place = query.value(6).toString();
    v.relists = number(7);
    v.duration = number(8);
    v.start = query.value(9).toString();
    v.auctionType = number(10);
    v.bidIncrement = number(11);
    v.fixedPrice = number(12);
    v.minimumPrice = number(13);
    v.startingPrice = number(14);
    v.quantity = number(15);
    v.flags = number(16);
    v.features = number(17);
    v.bestOffer = number(18);
    // The Payment column holds the delivery template id.
    v.deliveryTemplateId = number(19);
    v.warrantyCode = number(20);
    // A row counts as complete only when Finished equals RecordComplete exactly.
    listing.complete = query.value(21).toString() == RecordComplete;
    return listing;
}

// Writes the editor's values to the existing row with id v.listingId. It opens no transaction, so
// the callers supply one.
Status ListingEditorStore::writeRow(const EditorValues& v, const std::optional<SelectedPropertyList>& properties) const
{
    QSqlQuery update(m_database);
    update.prepare(u"UPDATE MarlioQor SET ProductName = ?, Subtitle = ?, ProductDesc = ?, Category = ?, "
                   "AuktionType = ?, BestofferPercent = ?, ProductBidInc = ?, ProductFixPrice = ?, "
                   "ProductMinPrice = ?, ProductUpsetPrice = ?, ProductQt = ?, Features = ?, ProductFlag = ?, "
                   "ProductReBidTime = ?, Payment = ?, Finished = ?, Duration = ?, Warranty = ?, "
                   "ProductBidstartDate = ?, Country = ?, region = ?, ProductPlace = ?, Uploaded = ? WHERE ID = ?"_s);
    // Values are bound in placeholder order, so moving one entry shifts every later column.
    // Finished is always set to RecordComplete and Uploaded to StateEditing, whatever the row
    // held.
    for (const QVariant& value : {QVariant(v.name),
                                  QVariant(v.subtitle),
                                  QVariant(v.description),
                                  QVariant(v.categoryId),
                                  QVariant(v.auctionType),
                                  QVariant(v.bestOffer),
                                  QVariant(v.bidIncrement),
                                  QVariant(v.fixedPrice),
                                  QVariant(v.minimumPrice),
                                  QVariant(v.startingPrice),
                                  QVariant(v.quantity),
                                  QVariant(v.features),
                                  QVariant(v.flags),
                                  QVariant(v.relists),
                                  QVariant(v.deliveryTemplateId),
                                  QVariant(QString(RecordComplete)),
                                  QVariant(v.duration),
                                  QVariant(v.warrantyCode),
                                  QVariant(v.start),
                                  QVariant(v.countryId),
                                  QVariant(v.regionId),
                                  QVariant(v.place),
                                  QVariant(QString(StateEditing)),
                                  QVariant(v.listingId)})
        update.addBindValue(value);
    if (!update.exec())
        return queryError(update);
    // No affected row means the id does not exist, and the properties are then not written.
    if (update.numRowsAffected() != 1)
        return Error{u"Nincs ilyen aukció: "_s + QString::number(v.listingId)};
    // Category properties are saved only when given, on the same connection and so inside the
    // caller's transaction.
    if (properties)
        return CategoryPropertyStore(m_database).SaveCSPDB(v.listingId, *properties);
    return {};
}

Status ListingEditorStore::SaveListing(const EditorValues& values,
                                       const std::optional<SelectedPropertyList>& properties) const
{
    // Commits only when the row and any properties were written; every earlier return skips the
    // commit.
    ScopedTransaction transaction(m_database);
    if (!transaction.started())
        return Error{m_database.lastError().text()};
    if (Status written = writeRow(values, properties); !written)
        return written;
    if (!transaction.commit())
        return Error{m_database.lastError().text()};
    return {};
}

// Inserts a row of column defaults, fills it as an edit would, and stores the pictures, all in one
// transaction; returns the new id.
Result<qint64> ListingEditorStore::SaveNewListing(EditorValues values,
                                                  const std::optional<SelectedPropertyList>& properties,
                                                  const std::array<QByteArray, PictureSlots>& pictures) const
{
    ScopedTransaction transaction(m_database);
    if (!transaction.started())
        return Error{m_database.lastError().text()};
    QSqlQuery insert(m_database);
    if (!insert.exec(u"INSERT INTO MarlioQor DEFAULT VALUES"_s))
        return queryError(insert);
    // values is a copy, so the id set here is used for writeRow and the pictures and is then
    // returned.
    values.listingId = insert.lastInsertId().toLongLong();
    if (Status written = writeRow(values, properties); !written)
        return written.error();
    const ListingPictureStore pictureStore(m_database);
    for (int slot = 0; slot < PictureSlots; ++slot) {
        // Empty slots are skipped; slot k is stored under PictureColumns[k].
        if (pictures.at(slot).isEmpty())
            continue;
        if (Status stored = pictureStore.store(values.listingId, QString(PictureColumns[slot]), pictures.at(slot));
            !stored)
            return stored.error();
    }
    if (!transaction.commit())
        return Error{m_database.lastError().text()};
    return values.listingId;
}

// Updates only the two names and does not check how many rows changed, so an unknown id also
// returns success.
Status ListingEditorStore::StoreNames(qint64 listingId, const QString& name, const QString& subtitle) const
{
    QSqlQuery update(m_database);
    update.prepare(u"UPDATE MarlioQor SET ProductName = ?, Subtitle = ? WHERE ID = ?"_s);
    update.addBindValue(name);
    update.addBindValue(subtitle);
    update.addBindValue(listingId);
    return update.exec() ? Status() : Status(queryError(update));
}

Status ListingEditorStore::DiscardIncomplete(qint64 listingId) const
{
    QSqlQuery remove(m_database);
    // ifnull makes a NULL Finished count as incomplete; without it, NULL <> value is NULL and such
    // a row would not be deleted. A complete row is left as it is, and the call still succeeds.
    remove.prepare(u"DELETE FROM MarlioQor WHERE ID = ? AND ifnull(Finished, '') <> ?"_s);
    remove.addBindValue(listingId);
    remove.addBindValue(QString(RecordComplete));
    return remove.exec() ? Status() : Status(queryError(remove));
}

} // namespace bq
