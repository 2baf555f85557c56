/*
 * Sends a working set of listings to the marketplace one call at a time and records each outcome
 * both in the MarlioQor table and in an UploadReport. `run` first reads which listings still carry
 * a sending mark, so listings left marked by an earlier run are skipped unless `resendUnknown` is
 * set. For each remaining listing it reads the row, computes the start value with
 * StartTimeSchedule and hands the listing to `sendOne`. `sendOne` sets the sending mark before the
 * call. Depending on the answer, it then moves the row to uploaded, clears the mark, or keeps the
 * mark and writes the unknown-outcome text into `Mistake`. UploadInProgress flags an upload in
 * progress for as long as a guard object lives.
 */
#include "upload/UploadRun.h"

#include "core/ListingCodes.h"
#include "core/ScopedTransaction.h"
#include "core/UploadSendingMarks.h"
#include "core/UserInteraction.h"
#include "service/MarlioServerPort.h"
#include "upload/StartTimeSchedule.h"
#include "upload/UploadListing.h"
#include "upload/UploadTexts.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

// Set by the UploadInProgress constructor and cleared by its destructor; read through
// `UploadInProgress::active`.
bool g_uploadActive = false;

// Overwrites `Mistake` of row `id`; an id with no row updates nothing and still reports success.
Status setMistake(const QSqlDatabase& db, qint64 id, const QString& text)
{
    QSqlQuery query(db);
    query.prepare(u"UPDATE MarlioQor SET Mistake = ? WHERE ID = ?"_s);
    query.addBindValue(text);
    query.addBindValue(id);
    if (!query.exec())
        return Error{query.lastError().text()};
    return {};
}

} // namespace

UploadInProgress::UploadInProgress()
{
    g_uploadActive = true;
}

UploadInProgress::~UploadInProgress()
{
    g_uploadActive = false;
}

bool UploadInProgress::active()
{
    return g_uploadActive;
}

UploadRun::UploadRun(QSqlDatabase db, MarlioServerPort& port, QString userName, QString passwordDigest,
                     UserInteraction& ui)
    : m_db(std::move(db))
    , m_port(port)
    , m_userName(std::move(userName))
    , m_passwordDigest(std::move(passwordDigest))
    , m_ui(ui)
{
}

// Of the listings still carrying a sending mark, keeps those that exist and are not uploaded. The
// first database error ends the walk, and any `Mistake` texts already written stay written.
Result<QList<qint64>> UploadRun::unknownOutcomes(const QList<qint64>& workingSet)
{
    Result<QList<qint64>> marked = UploadSendingMarked(m_db, workingSet);
    if (!marked)
        return marked;
    QList<qint64> waiting;
    for (const qint64 id : *marked) {
        Result<std::optional<UploadListing>> listing = ReadUploadListing(m_db, id);
        if (!listing)
            return listing.error();
        // A vanished row cannot be sent again and an uploaded one already has its outcome, so
        // neither needs the warning text.
        if (!listing.value() || listing.value()->state == StateUploaded)
            continue;
        waiting.append(id);
        if (Status noted = setMistake(m_db, id, UploadTexts::unknownOutcome()); !noted)
            return noted.error();
    }
    return waiting;
}

Result<UploadReport> UploadRun::run(const QList<qint64>& workingSet, int selectionCount, const UploadSettings& settings,
                                    const AfterEach& afterEach)
{
    const Result<QList<qint64>> marked = UploadSendingMarked(m_db, workingSet);
    if (!marked)
        return marked.error();
    // Taken once before the loop, so marks that `sendOne` sets during this run never turn later
    // listings into skipped ones; only marks from earlier runs count.
    const QSet<qint64> unknownBefore(marked->begin(), marked->end());

    StartTimeSchedule schedule(settings.staggerMinutes, settings.zone);
    UploadReport report;
    m_ui.beginProgress(QString(), selectionCount);
    // `lineNo` follows the position in the working set, so a missing or already uploaded listing
    // still advances the progress but adds no report line.
    for (int position = 0; position < workingSet.size(); ++position) {
        const int lineNo = position + 1;
        Result<std::optional<UploadListing>> read = ReadUploadListing(m_db, workingSet.at(position));
        if (!read) {
            report.lines.append({lineNo, read.errorText()});
            ++report.notSent;
        } else if (read.value() && read.value()->state != StateUploaded) {
            UploadListing& listing = *read.value();
            if (unknownBefore.contains(listing.id) && !settings.resendUnknown) {
                report.lines.append({lineNo, UploadTexts::skippedUnknownOutcome()});
                ++report.skipped;
            } else if (const std::optional<QString> start = schedule.startValue(listing.startTime); !start) {
                report.lines.append({lineNo, UploadTexts::unreadableStartTime(listing.startTime)});
                ++report.notSent;
            } else {
                listing.product.product_start_date = *start;
                sendOne(listing, lineNo, report);
            }
        }
        // Progress moves after every position, including skipped ones; `selectionCount` is only
        // the total that is displayed.
        m_ui.setProgress(lineNo);
        m_ui.setProgressLabel(UploadTexts::uploadedProgress(lineNo, selectionCount));
        if (afterEach)
            afterEach(lineNo, selectionCount);
    }
    m_ui.setProgressLabel(u"Folyamatban..."_s);
    m_ui.endProgress();
    return report;
}

void UploadRun::sendOne(UploadListing& listing, int lineNo, UploadReport& report)
{
    // The mark must exist before the call: if the program stops during `doupload`, the next run
    // finds the mark and treats the outcome as unknown instead of sending twice.
    if (Status marked = MarkUploadSending(m_db, listing.id); !marked) {
        report.lines.append({lineNo, marked.errorText()});
        ++report.notSent;
        return;
    }
    SoapConnection::CallTrace trace;
    const Result<DouploadAnswer> answer = m_port.doupload(m_userName, m_passwordDigest, listing.product, &trace);
    listing.product.product_image.reset(); // the pictures are not needed any more

    if (!answer) {
        // Only a request that went out and was not explicitly refused may have reached the
        // marketplace. For example, a connection lost after sending counts as unknown, while a
        // failure before handing the request over counts as refused and the mark is cleared.
        if (trace.requestHandedOver && !trace.refusedByService) {
            markUnknown(listing.id);
            report.lines.append({lineNo, UploadTexts::unknownOutcome() + u" ("_s + answer.errorText() + u')'});
            ++report.unknown;
            return;
        }
        clearUnknown(listing.id);
        report.lines.append({lineNo, answer.errorText()});
        ++report.refused;
        return;
    }
    const std::optional<productresult>& result = answer->result;
    // Accepted only with return code 1 and a nonzero product id. Return code 1 with no result, or
    // with product id 0, counts as refused, reporting the result's text when there is one and the
    // answer's text otherwise.
    if (answer->returncode == 1 && result && result->product_id != 0) {
        QString text = result->returntext + UploadTexts::productCodeSuffix() + QString::number(result->product_id);
        if (Status stored = markUploaded(listing.id); !stored) {
            // On the marketplace, but not marked here: the kept mark stops a second send.
            markUnknown(listing.id);
            text += u" ("_s + stored.errorText() + u')';
        }
        report.lines.append({lineNo, text});
        ++report.accepted;
        return;
    }
    clearUnknown(listing.id);
    report.lines.append({lineNo, result ? result->returntext : answer->returntext});
    ++report.refused;
}

// The Uploaded state and the removal of the mark are written inside one ScopedTransaction; an
// error in either step returns before the commit.
Status UploadRun::markUploaded(qint64 id)
{
    ScopedTransaction transaction(m_db);
    QSqlQuery update(m_db);
    update.prepare(u"UPDATE MarlioQor SET Uploaded = ? WHERE ID = ?"_s);
    update.addBindValue(QString(StateUploaded));
    update.addBindValue(id);
    if (!update.exec())
        return Error{update.lastError().text()};
    if (Status cleared = ClearUploadSending(m_db, {id}); !cleared)
        return cleared;
    if (!transaction.commit())
        return Error{m_db.lastError().text()};
    return {};
}

void UploadRun::clearUnknown(qint64 id)
{
    (void)ClearUploadSending(m_db, {id});
    // A listing sent again after an unknown outcome loses that text once the outcome is known.
    QSqlQuery query(m_db);
    // The equality condition erases only the exact unknown-outcome text and leaves any other error
    // text in `Mistake` untouched.
    query.prepare(u"UPDATE MarlioQor SET Mistake = '' WHERE ID = ? AND Mistake = ?"_s);
    query.addBindValue(id);
    query.addBindValue(UploadTexts::unknownOutcome());
    (void)query.exec();
}

// The write's error is ignored; the sending mark set before the call stays, which is what keeps
// the listing from being resent.
void UploadRun::markUnknown(qint64 id)
{
    (void)setMistake(m_db, id, UploadTexts::unknownOutcome());
}

} // namespace bq
