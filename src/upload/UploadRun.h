#pragma once

#include "core/ErrorList.h"
#include "core/Result.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QTimeZone>

#include <functional>

namespace bq {

class MarlioServerPort;
class UserInteraction;
struct UploadListing;

// What one run did: the lines of its error list (the listing's position in the run, from 1, and
// what became of it) and the counts.
struct UploadReport {
    QList<ErrorListLine> lines;
    int accepted = 0;
    int refused = 0; // the marketplace answered no, or the call failed before reaching it
    int unknown = 0; // sent without an answer: may be on the marketplace
    int notSent = 0; // not sent for a fault of its own (an unreadable start time, a database error)
    int skipped = 0; // left out because an earlier upload of it had an unknown outcome

    int sent() const { return accepted + refused + unknown; }
    bool everySentAccepted() const { return accepted == sent() && notSent == 0; }
};

struct UploadSettings {
    int staggerMinutes = 0;
    // Whether listings with an unknown outcome from an earlier run are sent again.
    bool resendUnknown = false;
    QTimeZone zone = QTimeZone::systemTimeZone();
};

// Whether an upload is going on in this process; a second one must not start meanwhile (the
// window processes events between listings, so an entry point can be clicked again).
class UploadInProgress final {
public:
    UploadInProgress();
    ~UploadInProgress();
    UploadInProgress(const UploadInProgress&) = delete;
    UploadInProgress& operator=(const UploadInProgress&) = delete;
    static bool active();
};

// The upload of a working set: one `doupload` per listing, never repeated on the program's own.
// Before each call the listing is marked as being sent (committed); an accepted answer moves it
// to uploaded and removes the mark in one transaction; a clear refusal removes the mark; a call
// that ended without an answer after its request went out keeps the mark and gets the unknown-
// outcome text in `Mistake`.
class UploadRun final {
public:
    // Called after each listing with the number handled so far and the selection count.
    using AfterEach = std::function<void(int handled, int total)>;

    UploadRun(QSqlDatabase db, MarlioServerPort& port, QString userName, QString passwordDigest, UserInteraction& ui);

    // The listings of `workingSet` whose earlier upload has an unknown outcome (including those
    // a killed program left marked); they get the unknown-outcome text in `Mistake`.
    Result<QList<qint64>> unknownOutcomes(const QList<qint64>& workingSet);

    // Sends the working set in its order; `selectionCount` is N of the progress ("3\10").
    Result<UploadReport> run(const QList<qint64>& workingSet, int selectionCount, const UploadSettings& settings,
                             const AfterEach& afterEach = {});

private:
    void sendOne(UploadListing& listing, int lineNo, UploadReport& report);
    Status markUploaded(qint64 id);
    void markUnknown(qint64 id);
    // The outcome is known (refused): the mark and its text go.
    void clearUnknown(qint64 id);

    QSqlDatabase m_db;
    MarlioServerPort& m_port;
    QString m_userName;
    QString m_passwordDigest;
    UserInteraction& m_ui;
};

} // namespace bq
