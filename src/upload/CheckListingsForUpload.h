#pragma once

#include "core/Result.h"

#include <QDateTime>
#include <QList>
#include <QString>

class QSqlDatabase;

namespace bq {

class DatabaseConnection;
class ReferenceLists;
class UserInteraction;

// The faults the pre-upload check found in one listing, in their stored form.
struct ListingFault {
    qint64 id = 0;
    QString text;
};

// Runs the rules over the listings with `ids` (those that no longer exist are skipped), showing
// the progress in the open progress window. Returns the listings that have faults.
Result<QList<ListingFault>> EvaluateListingsForUpload(const QSqlDatabase& db, const QList<qint64>& ids,
                                                      const ReferenceLists& refdata, const QDateTime& now,
                                                      UserInteraction& ui);

// Writes the fault texts into `Mistake` with one bound statement per listing; the caller holds
// the transaction.
Status StoreUploadFaults(const QSqlDatabase& db, const QList<ListingFault>& faults);

// The pre-upload check of the listings just moved to waiting: every listing is checked first,
// then all fault texts are stored in one transaction. Listings without fault keep their
// `Mistake`. An unreadable start time stops the check and nothing is stored.
Result<QList<ListingFault>> CheckListingsForUpload(DatabaseConnection& connection, const QList<qint64>& ids,
                                                   const ReferenceLists& refdata, const QDateTime& now,
                                                   UserInteraction& ui);

} // namespace bq
