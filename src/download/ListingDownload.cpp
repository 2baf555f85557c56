/*
 * Runs a listing download as a loop of marketplace calls. Each call sends a cursor and gets back
 * one product plus the next cursor, until the answer gives cursor 0 or the attempts run out. run
 * keeps the counters in the outcome. storeProduct skips duplicates, maps and stores new products,
 * and records the last store error for reportEnd, which shows the final messages and saves the
 * resume point.
 */
#include "download/ListingDownload.h"

#include "core/DatabaseConnection.h"
#include "core/MessageTable.h"
#include "core/UserInteraction.h"
#include "download/DownloadResumePoint.h"
#include "download/DownloadTexts.h"
#include "download/DownloadedListing.h"
#include "download/DownloadedListingStore.h"
#include "download/DownloadedPictures.h"
#include "service/MarlioServerPort.h"

namespace bq {

ListingDownload::ListingDownload(MarlioServerPort& port, DatabaseConnection& listings, SettingsFile& settings,
                                 QString scratchPictureFile, UserInteraction& ui)
    : m_port(port)
    , m_listings(listings)
    , m_settings(settings)
    , m_scratchPicture(std::move(scratchPictureFile))
    , m_ui(ui)
{
}

ListingDownloadOutcome ListingDownload::run(const ListingDownloadRequest& request)
{
    DownloadResumePoint resume(m_settings, request.userName);
    ListingDownloadOutcome outcome;
    outcome.cursor = request.startCursor;
    m_ui.beginProgress(QString(), 0);
    m_ui.setBusy(true);
    int attempts = 0;
    qint32 previous = 1; // so the first pass of a fresh download counts as an attempt
    for (;;) {
        const qint32 sent = outcome.cursor;
        // A pass counts only when it repeats the cursor of the pass before. The first call with a
        // new cursor is free and each retry of it costs one, and the count is never reset during
        // the run. With start cursor 1, the very first call already counts, because previous
        // starts at 1.
        if (sent == previous)
            ++attempts;
        previous = sent;
        const Result<DodownloadAnswer> answer = m_port.dodownload(
            request.userName, request.passwordDigest, request.mask, sent, request.fromDate, request.untilDate);
        // A call that failed, or an answer that names no next cursor or the one just sent (which
        // would ask the same again forever), is asked again while attempts are left.
        const bool answered = answer && answer->result && answer->result->product_id != sent;
        if (!answered) {
            if (attempts < MaxAttempts)
                continue;
            outcome.brokenOff = true;
            break;
        }
        ++outcome.calls;
        // Only the answer to the first cursor carries the announced total and the refusal codes.
        // Here the progress bar gets its real maximum, and an answered first call drops any saved
        // resume point.
        if (sent == request.startCursor) {
            outcome.total = answer->result->returncode;
            // 2 and 3 are the codes of a wrong user name or password and of a disabled account.
            outcome.refused = answer->result->product_id == 0 && (answer->returncode == 2 || answer->returncode == 3);
            m_ui.beginProgress(QString(), outcome.total);
            if (request.keepsResumePoint)
                resume.clear();
        }
        outcome.cursor = answer->result->product_id;
        // Cursor 0 ends the run without a break-off, and any product in this last answer is not
        // stored.
        if (outcome.cursor == 0)
            break;
        m_ui.setProgress(outcome.calls);
        // A missing product counts as failed, under the cursor just received as its product code.
        const Stored stored = answer->product ? storeProduct(*answer->product) : Stored::Failed;
        if (stored == Stored::New)
            ++outcome.stored;
        else if (stored == Stored::AlreadyThere)
            ++outcome.skipped;
        else
            outcome.failedCodes.append(outcome.cursor);
        m_ui.setProgressLabel(ListingProgressText(outcome.calls, outcome.total));
        if (m_observer)
            m_observer(outcome);
    }
    m_ui.setBusy(false);
    m_ui.endProgress();
    reportEnd(request, outcome);
    return outcome;
}

ListingDownload::Stored ListingDownload::storeProduct(const marlioproduct& product)
{
    const DownloadedListingStore store(m_listings.database());
    const Result<bool> present = store.contains(product.product_id);
    if (!present) {
        m_lastStoreError = present.errorText();
        return Stored::Failed;
    }
    // A duplicate is skipped before any picture is fetched, so a repeated download costs one
    // lookup per known listing.
    if (*present)
        return Stored::AlreadyThere;
    DownloadedListing listing = MapDownloadedProduct(product);
    if (product.product_image)
        listing.pictures = FetchDownloadedPictures(*product.product_image, m_scratchPicture, m_ui);
    const Result<qint64> id = store.store(listing);
    if (!id) {
        m_lastStoreError = id.errorText();
        return Stored::Failed;
    }
    return Stored::New;
}

void ListingDownload::reportEnd(const ListingDownloadRequest& request, const ListingDownloadOutcome& outcome)
{
    // Without a resume point, a break-off or refusal is reported as an invalid user code and
    // nothing is saved. Otherwise only a break-off saves the cursor and mask for the next run.
    if (!request.keepsResumePoint && (outcome.brokenOff || outcome.refused)) {
        m_ui.notice(Messages().downloadUserCodeInvalid);
    } else if (outcome.brokenOff) {
        DownloadResumePoint(m_settings, request.userName).save(outcome.cursor, request.mask);
        m_ui.notice(ListingBreakOffText(outcome.cursor));
    }
    if (!outcome.failedCodes.isEmpty())
        m_ui.error(ListingStoreFailedText(outcome.failedCodes, m_lastStoreError));
}

} // namespace bq
