#pragma once

#include "core/Result.h"
#include "upload/CheckListingsForUpload.h"

#include <QDateTime>
#include <QList>

namespace bq {

class DatabaseConnection;
class ReferenceLists;
class UserInteraction;

// The outcome of a move to waiting: the faults the pre-upload check stored, or the error that
// stopped the check (the listings are moved all the same, no fault text is stored then).
struct WaitingMove {
    QList<ListingFault> faults;
    QString checkStopped;
};

// The moves of listings between the states, duplication, deletion and the empty row the editor
// starts from. Each runs in one transaction with the IDs bound as one parameter, so a failure
// changes nothing and 10 000 listings move as fast as one statement allows.
class ListingMoves final {
public:
    ListingMoves(DatabaseConnection& listings, UserInteraction& ui);

    // "Feltöltésre": to waiting for upload, then the pre-upload check writes `Mistake`.
    Result<WaitingMove> MoveToWaiting(const QList<qint64>& ids, const ReferenceLists& refdata, const QDateTime& now);
    // "Szerkesztésre": back to editing, the fault text cleared.
    Status MoveToEditing(const QList<qint64>& ids);
    // Copies each listing into a new listing being edited, with its pictures and property
    // rows but without its start time; returns the new IDs in the order of `ids`.
    Result<QList<qint64>> Duplicate(const QList<qint64>& ids);
    // Deletes the listings; their property rows stay.
    Status Delete(const QList<qint64>& ids);

    // The new empty row the editor fills ("Új aukció"); its state is not set yet.
    Result<qint64> InsertNewListing();
    // Removes a row the editor left without saving it completely.
    Status DiscardIncompleteListing(qint64 id);

private:
    Status setState(const QList<qint64>& ids, const QString& sql, const QVariantList& values);

    DatabaseConnection& m_listings;
    UserInteraction& m_ui;
};

} // namespace bq
