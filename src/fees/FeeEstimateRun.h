#pragma once

#include "core/Result.h"
#include "fees/FeeCalculation.h"

#include <QList>
#include <QString>

class QSqlDatabase;

namespace bq {

class UserInteraction;

// The outcome of one fee calculation: the working result set (the selected listings in the
// list's sort order, which the upload then walks) and the estimate over it.
struct FeeRun {
    QList<qint64> workingSet;
    FeeEstimate estimate;
};

// The selected listings `ids` in the order of `orderClause` (a clause the program made from the
// list's sort column; "ProductName" when empty). Listings that no longer exist drop out.
Result<QList<qint64>> OpenWorkingSet(const QSqlDatabase& db, const QList<qint64>& ids, const QString& orderClause);

// The whole calculation of the fee window: opens the working set and estimates its fees,
// showing "p\N kész..." in the progress window (N = the number of selected listings).
Result<FeeRun> EstimateFees(const QSqlDatabase& db, const QList<qint64>& ids, const QString& orderClause,
                            const QList<CategoryFeeClass>& feeClasses, qint32 userFeature, UserInteraction& ui);

} // namespace bq
