/*
 * Checks a batch of listings against the upload rules in two passes: every listing is read and
 * judged first, and only then are the fault texts written. Reading uses one query for all ids;
 * writing reuses one prepared update per listing inside one transaction. A rule error in the first
 * pass returns before the transaction starts, so nothing is written.
 */
#include "upload/CheckListingsForUpload.h"

#include "core/BoundIdList.h"
#include "core/DatabaseConnection.h"
#include "core/ListingCodes.h"
#include "core/ScopedTransaction.h"
#include "core/UserInteraction.h"
#include "upload/UploadCheckRules.h"

#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

QString checkStatement()
{
    // Column order must match readRow: the nine fixed columns take indices 0 to 8, then one size
    // per picture slot from 9.
    QString sql = u"SELECT ID, ProductUpsetPrice, ProductMinPrice, ProductFixPrice, ProductQt, "
                  u"ProductBidStartDate, ProductDesc, Category, Warranty"_s;
    // length() of a picture reads its size from the record header, not the bytes themselves.
    for (const QLatin1StringView column : PictureColumns)
        sql += u", length("_s + column + u')';
    // All ids are bound as one value, which BoundIdsSelect turns into the set; ORDER BY ID gives a
    // fixed check order.
    return sql + u" FROM MarlioQor WHERE ID IN ("_s + BoundIdsSelect + u") ORDER BY ID"_s;
}

UploadCheckRow readRow(const QSqlQuery& query)
{
    UploadCheckRow row;
    row.id = query.value(0).toLongLong();
    row.startPrice = query.value(1).toInt();
    row.minimumPrice = query.value(2).toInt();
    row.fixPrice = query.value(3).toInt();
    row.quantity = query.value(4).toInt();
    row.startTime = query.value(5).toString();
    row.description = query.value(6).toString();
    row.category = query.value(7).toInt();
    row.warranty = query.value(8).toInt();
    for (int slot = 0; slot < PictureSlots; ++slot)
        row.pictureBytes[slot] = query.value(9 + slot).toLongLong();
    return row;
}

} // namespace

Result<QList<ListingFault>> EvaluateListingsForUpload(const QSqlDatabase& db, const QList<qint64>& ids,
                                                      const ReferenceLists& refdata, const QDateTime& now,
                                                      UserInteraction& ui)
{
    ui.setProgressLabel(u"Adatellenőrzés folyamatban"_s);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(checkStatement());
    query.addBindValue(BoundIdList(ids));
    // A failing query is returned as an error before anything is judged.
    if (!query.exec())
        return Error{query.lastError().text()};

    QList<ListingFault> found;
    // Ids with no row give no result, so index counts rows actually read and can end below the
    // number of ids.
    for (int index = 0; query.next(); ++index) {
        const UploadCheckRow row = readRow(query);
        const Result<QStringList> faults = UploadFaults(row, refdata, now);
        // An unreadable start time stops the whole batch, discarding faults already found.
        if (!faults)
            return faults.error();
        if (!faults->isEmpty())
            found.append({row.id, FaultText(*faults)});
        ui.setProgress(index);
    }
    return found;
}

Status StoreUploadFaults(const QSqlDatabase& db, const QList<ListingFault>& faults)
{
    // Nothing to write is success without touching the database.
    if (faults.isEmpty())
        return {};
    QSqlQuery update(db);
    update.prepare(u"UPDATE MarlioQor SET Mistake = ? WHERE ID = ?"_s);
    for (const ListingFault& fault : faults) {
        update.addBindValue(fault.text);
        update.addBindValue(fault.id);
        if (!update.exec())
            return Error{update.lastError().text()};
    }
    return {};
}

Result<QList<ListingFault>> CheckListingsForUpload(DatabaseConnection& connection, const QList<qint64>& ids,
                                                   const ReferenceLists& refdata, const QDateTime& now,
                                                   UserInteraction& ui)
{
    const QSqlDatabase db = connection.database();
    Result<QList<ListingFault>> faults = EvaluateListingsForUpload(db, ids, refdata, now, ui);
    // Returned as is when the check failed or found no faults, so no transaction is opened.
    if (!faults || faults->isEmpty())
        return faults;
    ScopedTransaction transaction(db);
    if (Status stored = StoreUploadFaults(db, *faults); !stored)
        return stored.error();
    // Commit is reached only after every update succeeded; an early return leaves it uncalled.
    if (!transaction.commit())
        return Error{db.lastError().text()};
    return faults;
}

} // namespace bq
