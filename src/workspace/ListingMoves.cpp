/*
 * Changes listings in the MarlioQor table: moves between states, copies, deletes, inserts a new
 * row and discards incomplete ones. Each change of several steps runs inside a ScopedTransaction,
 * and every error path returns before commit. The long operations report through UserInteraction,
 * and each ends the progress or busy state it began on every return path. setState is the shared
 * UPDATE helper: it binds the SET values first and the ID list after them.
 */
#include "workspace/ListingMoves.h"

#include "core/BoundIdList.h"
#include "core/DatabaseConnection.h"
#include "core/ListingCodes.h"
#include "core/ScopedTransaction.h"
#include "core/UploadSendingMarks.h"
#include "core/UserInteraction.h"

#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

const auto kReading = u"Beolvasás folyamatban..."_s;
const auto kMoving = u"Áthelyezés folyamatban..."_s;
const auto kWorking = u"Folyamatban..."_s;

// The columns a copy takes over; the start time, the fault text and the bulk start mark stay
// behind, so the copy starts when it is uploaded.
QString copiedColumns()
{
    // The same list serves as both the INSERT columns and the SELECT columns, so positions line
    // up; the picture columns are appended from PictureColumns.
    QStringList columns{u"ProductName"_s,     u"Subtitle"_s,          u"ProductDesc"_s,   u"ProductPlace"_s,
                        u"Finished"_s,        u"ProductQt"_s,         u"ProductBidInc"_s, u"ProductFixPrice"_s,
                        u"ProductMinPrice"_s, u"ProductUpsetPrice"_s, u"AuktionType"_s,   u"Country"_s,
                        u"region"_s,          u"Category"_s,          u"Duration"_s,      u"ProductRebidTime"_s,
                        u"Features"_s,        u"ProductFlag"_s,       u"Payment"_s,       u"BestofferPercent"_s,
                        u"Warranty"_s,        u"ProductID"_s,         u"ItemTemplate"_s};
    for (const QLatin1StringView picture : PictureColumns)
        columns.append(QString(picture));
    return columns.join(u", "_s);
}

Error failure(const QSqlQuery& query)
{
    return Error{query.lastError().text()};
}

} // namespace

ListingMoves::ListingMoves(DatabaseConnection& listings, UserInteraction& ui) : m_listings(listings), m_ui(ui) { }

Status ListingMoves::setState(const QList<qint64>& ids, const QString& sql, const QVariantList& values)
{
    QSqlQuery update(m_listings.database());
    // The SET placeholders come before the ID list in the SQL, which is why the values are bound
    // first.
    update.prepare(sql + u" WHERE ID IN ("_s + BoundIdsSelect + u')');
    for (const QVariant& value : values)
        update.addBindValue(value);
    update.addBindValue(BoundIdList(ids));
    return update.exec() ? Status() : Status(failure(update));
}

Result<WaitingMove> ListingMoves::MoveToWaiting(const QList<qint64>& ids, const ReferenceLists& refdata,
                                                const QDateTime& now)
{
    const QSqlDatabase db = m_listings.database();
    m_ui.beginProgress(kReading, static_cast<int>(ids.size()));
    // Progress is set to its maximum at once, so the bar stays full while the single UPDATE and
    // the check run.
    m_ui.setProgress(static_cast<int>(ids.size()));
    m_ui.setProgressLabel(kMoving);
    WaitingMove outcome;
    {
        ScopedTransaction transaction(db);
        // The state change, the fault check and the storing of its faults commit together; a
        // failed update or store returns before commit.
        if (Status moved = setState(ids, u"UPDATE MarlioQor SET Uploaded = ?"_s, {QString(StateWaiting)}); !moved) {
            m_ui.endProgress();
            return moved.error();
        }
        Result<QList<ListingFault>> faults = EvaluateListingsForUpload(db, ids, refdata, now, m_ui);
        if (faults) {
            if (Status stored = StoreUploadFaults(db, *faults); !stored) {
                m_ui.endProgress();
                return stored.error();
            }
            outcome.faults = std::move(faults).value();
        } else {
            outcome.checkStopped = faults.errorText();
        }
        if (!transaction.commit()) {
            m_ui.endProgress();
            return Error{db.lastError().text()};
        }
    }
    m_ui.setProgressLabel(kWorking);
    m_ui.endProgress();
    return outcome;
}

Status ListingMoves::MoveToEditing(const QList<qint64>& ids)
{
    const QSqlDatabase db = m_listings.database();
    m_ui.beginProgress(kReading, static_cast<int>(ids.size()));
    m_ui.setProgress(static_cast<int>(ids.size()));
    m_ui.setProgressLabel(kMoving);
    ScopedTransaction transaction(db);
    // Mistake is cleared to an empty string; the sending marks are cleared only after the update
    // succeeds, and the commit happens only if both succeed.
    Status moved = setState(ids, u"UPDATE MarlioQor SET Uploaded = ?, Mistake = ?"_s, {QString(StateEditing), u""_s});
    // Back in editing, a listing whose upload outcome was unknown is the seller's to send again.
    if (moved)
        moved = ClearUploadSending(db, ids);
    if (moved && !transaction.commit())
        moved = Error{db.lastError().text()};
    m_ui.setProgressLabel(kWorking);
    m_ui.endProgress();
    return moved;
}

Result<QList<qint64>> ListingMoves::Duplicate(const QList<qint64>& ids)
{
    const QSqlDatabase db = m_listings.database();
    const QString columns = copiedColumns();
    QSqlQuery copy(db);
    // The first placeholder is the new state, selected as a constant; the second is the source ID,
    // so each iteration binds in that order.
    copy.prepare(u"INSERT INTO MarlioQor ("_s + columns + u", Uploaded) SELECT "_s + columns
                 + u", ? FROM MarlioQor WHERE ID = ?"_s);
    QSqlQuery properties(db);
    properties.prepare(u"INSERT INTO CatSpecProp (product_id, Property_id, Property) "
                       u"SELECT ?, Property_id, Property FROM CatSpecProp WHERE product_id = ?"_s);

    m_ui.beginProgress(kWorking, static_cast<int>(ids.size()));
    QList<qint64> created;
    ScopedTransaction transaction(db);
    for (qsizetype i = 0; i < ids.size(); ++i) {
        copy.addBindValue(QString(StateEditing));
        copy.addBindValue(ids.at(i));
        if (!copy.exec()) {
            m_ui.endProgress();
            return failure(copy);
        }
        // No row copied means the source ID no longer exists; it is skipped without properties,
        // without a new ID and without advancing progress.
        if (copy.numRowsAffected() != 1)
            continue; // the listing is gone meanwhile
        const qint64 newId = copy.lastInsertId().toLongLong();
        // The category properties of the source are copied under the new listing's ID.
        properties.addBindValue(newId);
        properties.addBindValue(ids.at(i));
        if (!properties.exec()) {
            m_ui.endProgress();
            return failure(properties);
        }
        created.append(newId);
        m_ui.setProgress(static_cast<int>(i + 1));
    }
    // The new IDs are returned only after the commit succeeds; any failure returns an error
    // instead.
    if (!transaction.commit()) {
        m_ui.endProgress();
        return Error{db.lastError().text()};
    }
    m_ui.endProgress();
    return created;
}

Status ListingMoves::Delete(const QList<qint64>& ids)
{
    const QSqlDatabase db = m_listings.database();
    // Delete shows a busy state instead of progress; one statement removes all IDs, and their
    // sending marks are cleared in the same transaction.
    m_ui.setBusy(true);
    ScopedTransaction transaction(db);
    QSqlQuery remove(db);
    remove.prepare(u"DELETE FROM MarlioQor WHERE ID IN ("_s + BoundIdsSelect + u')');
    remove.addBindValue(BoundIdList(ids));
    Status deleted = remove.exec() ? Status() : Status(failure(remove));
    if (deleted)
        deleted = ClearUploadSending(db, ids);
    if (deleted && !transaction.commit())
        deleted = Error{db.lastError().text()};
    m_ui.setBusy(false);
    return deleted;
}

Result<qint64> ListingMoves::InsertNewListing()
{
    QSqlQuery insert(m_listings.database());
    // All columns take their defaults; no transaction is needed for the single statement.
    if (!insert.exec(u"INSERT INTO MarlioQor DEFAULT VALUES"_s))
        return failure(insert);
    return insert.lastInsertId().toLongLong();
}

Status ListingMoves::DiscardIncompleteListing(qint64 id)
{
    QSqlQuery remove(m_listings.database());
    // ifnull turns a NULL Finished into '', so such a row is removed; a listing marked
    // RecordComplete stays, and deleting nothing is not an error.
    remove.prepare(u"DELETE FROM MarlioQor WHERE ID = ? AND ifnull(Finished, '') <> ?"_s);
    remove.addBindValue(id);
    remove.addBindValue(QString(RecordComplete));
    return remove.exec() ? Status() : Status(failure(remove));
}

} // namespace bq
