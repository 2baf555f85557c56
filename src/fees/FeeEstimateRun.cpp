/*
 * Runs the fee calculation against the listings table: one select returns the selected IDs in the
 * list's order, and each row becomes a FeeListing that joins the working set and the estimate
 * while the progress window counts up. OpenWorkingSet runs the same select for the IDs alone. Busy
 * state and progress are closed on the error path as well as at the end.
 */
#include "fees/FeeEstimateRun.h"

#include "core/BoundIdList.h"
#include "core/UserInteraction.h"

#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

// readFeeListing reads these columns by position, so the two must change together.
const QString kFeeColumns = u"ID, Uploaded, Features, Category, AuktionType, ProductFlag, ProductMinPrice, "
                            u"ProductUpsetPrice, ProductQt, Duration"_s;

FeeListing readFeeListing(const QSqlQuery& query)
{
    FeeListing listing;
    listing.id = query.value(0).toLongLong();
    listing.state = query.value(1).toString();
    listing.features = query.value(2).toInt();
    listing.category = query.value(3).toInt();
    listing.auctionType = query.value(4).toInt();
    listing.productFlag = query.value(5).toInt();
    listing.minimumPrice = query.value(6).toLongLong();
    listing.startPrice = query.value(7).toLongLong();
    listing.quantity = query.value(8).toLongLong();
    listing.duration = query.value(9).toInt();
    return listing;
}

Status selectWorkingSet(QSqlQuery& query, const QString& columns, const QList<qint64>& ids, const QString& orderClause)
{
    query.setForwardOnly(true);
    // ID is appended as the last sort key, so rows with equal sort values come out in a fixed
    // order; a blank clause falls back to ProductName.
    const QString order = orderClause.trimmed().isEmpty() ? u"ProductName"_s : orderClause;
    query.prepare(u"SELECT "_s + columns + u" FROM MarlioQor WHERE ID IN ("_s + BoundIdsSelect + u") ORDER BY "_s
                  + order + u", ID"_s);
    // The whole ID list is bound once, as a single value.
    query.addBindValue(BoundIdList(ids));
    if (!query.exec())
        return Error{query.lastError().text()};
    return {};
}

} // namespace

Result<QList<qint64>> OpenWorkingSet(const QSqlDatabase& db, const QList<qint64>& ids, const QString& orderClause)
{
    QSqlQuery query(db);
    if (Status selected = selectWorkingSet(query, u"ID"_s, ids, orderClause); !selected)
        return selected.error();
    QList<qint64> ordered;
    while (query.next())
        ordered.append(query.value(0).toLongLong());
    return ordered;
}

Result<FeeRun> EstimateFees(const QSqlDatabase& db, const QList<qint64>& ids, const QString& orderClause,
                            const QList<CategoryFeeClass>& feeClasses, qint32 userFeature, UserInteraction& ui)
{
    const int total = static_cast<int>(ids.size());
    ui.setBusy(true);
    ui.beginProgress(QString(), total);
    QSqlQuery query(db);
    if (Status selected = selectWorkingSet(query, kFeeColumns, ids, orderClause); !selected) {
        ui.endProgress();
        ui.setBusy(false);
        return selected.error();
    }
    FeeRun run;
    // The first line counts the selected IDs, not the rows found, so listings that no longer exist
    // still count there.
    run.estimate.listingCount = total;
    for (int handled = 1; query.next(); ++handled) {
        const FeeListing listing = readFeeListing(query);
        run.workingSet.append(listing.id);
        AddListingFees(run.estimate, listing, feeClasses, userFeature);
        ui.setProgress(handled);
        // E.g. the third of ten rows shows "3\10" followed by the suffix.
        ui.setProgressLabel(QString::number(handled) + u'\\' + QString::number(total) + u" kész..."_s);
    }
    ui.setProgressLabel(u"Folyamatban..."_s);
    ui.endProgress();
    ui.setBusy(false);
    return run;
}

} // namespace bq
