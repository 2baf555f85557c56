/*
 * Runs the fee estimate and the upload of the seller's selection, with the windows or the command
 * line behind UploadView. Both entry points go through confirmedWorkingSet, which estimates fees
 * and lets the seller confirm. Upload then adds login, the stagger choice, the question about
 * listings with unknown outcomes, the run itself, and finally the error list or a shut-down. While
 * an upload is active, both entry points return at once.
 */
#include "appstate/UploadFlow.h"

#include "appstate/AppState.h"
#include "core/MessageTable.h"
#include "core/UserInteraction.h"
#include "fees/FeeEstimateRun.h"
#include "upload/ComputerShutdown.h"
#include "upload/UploadTexts.h"

using namespace Qt::StringLiterals;

namespace bq {

UploadFlow::UploadFlow(AppState& state, UploadView& view, LoginView& login, ComputerShutdown& shutdown)
    : m_state(state), m_view(view), m_login(login), m_shutdown(shutdown)
{
}

// The fees come from the listings database in the view's sort order, using the category fee
// classes and the session's user feature. The working set returned is the one the estimate
// produced, not the raw selection.
std::optional<QList<qint64>> UploadFlow::confirmedWorkingSet(const QList<qint64>& selection, bool uploadForm)
{
    if (selection.isEmpty()) {
        m_state.ui.notice(Messages().noListingSelected);
        return std::nullopt;
    }
    const Result<FeeRun> fees = bq::EstimateFees(m_state.databases.listings().database(), selection,
                                                 m_view.orderClause(), m_state.refdata.CategoryFeeClassList,
                                                 m_state.marketplace.session().state().userFeature, m_state.ui);
    if (!fees) {
        m_state.ui.error(fees.errorText());
        return std::nullopt;
    }
    if (!m_view.showFees(FeeMessage(fees->estimate), uploadForm))
        return std::nullopt;
    return fees->workingSet;
}

void UploadFlow::EstimateFees()
{
    if (UploadInProgress::active())
        return;
    (void)confirmedWorkingSet(m_view.waitingSelection(), false);
}

std::optional<UploadReport> UploadFlow::Upload()
{
    if (UploadInProgress::active())
        return std::nullopt;
    // Created before the login so that the in-progress mark covers every dialog of this upload.
    const UploadInProgress running;
    if (!m_state.marketplace.EnsureLoggedIn(m_login))
        return std::nullopt;
    const QList<qint64> selection = m_view.waitingSelection();
    const std::optional<QList<qint64>> workingSet = confirmedWorkingSet(selection, true);
    if (!workingSet)
        return std::nullopt;
    // Only a multi-listing selection gets the stagger dialog; a single listing runs with 0 minutes
    // and no shut-down.
    const StaggerChoice stagger = selection.size() > 1 ? m_view.chooseStagger() : StaggerChoice{};

    const SessionState& session = m_state.marketplace.session().state();
    UploadRun run(m_state.databases.listings().database(), m_state.marketplace.mainPort(), session.userName,
                  session.passwordDigest, m_state.ui);
    UploadSettings settings;
    settings.staggerMinutes = stagger.minutes;
    // Asked only when such listings exist; otherwise resendUnknown keeps its default.
    const Result<QList<qint64>> unknown = run.unknownOutcomes(*workingSet);
    if (!unknown) {
        m_state.ui.error(unknown.errorText());
        return std::nullopt;
    }
    if (!unknown->isEmpty())
        settings.resendUnknown
            = m_state.ui.confirm(UploadTexts::resendUnknownQuestion(static_cast<int>(unknown->size())));

    m_state.ui.setBusy(true);
    // The shared error list is emptied before the run, so after a failed run it holds nothing from
    // earlier uploads.
    ErrorList& errors = CurrentErrorList();
    errors.clear();
    const Result<UploadReport> report
        = run.run(*workingSet, static_cast<int>(selection.size()), settings,
                  [this](int handled, int total) { m_view.listingHandled(handled, total); });
    m_view.runFinished();
    m_state.ui.setBusy(false);
    // A failed run still reloads the lists, because the run may already have touched some
    // listings.
    if (!report) {
        m_state.ui.error(report.errorText());
        m_view.reloadLists();
        return std::nullopt;
    }
    for (const ErrorListLine& line : report->lines)
        errors.append(line.lineNo, line.text);
    finish(errors, stagger.shutDown);
    return *report;
}

// The lists are always reloaded. An empty error list shows nothing and attempts no shut-down. With
// errors, the chosen shut-down replaces the error window, and a message is shown only when the
// shut-down call fails.
void UploadFlow::finish(const ErrorList& errors, bool shutDown)
{
    if (!errors.isEmpty()) {
        if (!shutDown)
            m_view.showErrorList(errors);
        else if (!m_shutdown.shutDown(ComputerName(), UploadTexts::shutDownMessage(), 30, true, false))
            m_state.ui.showMessage({UserInteraction::Icon::Error, u"Hiba"_s, UploadTexts::shutDownFailed(), {u"Ok"_s}});
    }
    m_view.reloadLists();
}

} // namespace bq
