#pragma once

#include "core/Result.h"
#include "upload/UploadRun.h"

#include <QList>
#include <QString>

#include <optional>

namespace bq {

class AppState;
class ComputerShutdown;
class LoginView;

// What the stagger dialog gives back; its defaults when it was closed otherwise.
struct StaggerChoice {
    int minutes = 0;
    bool shutDown = false;
};

// What the fee estimate and the upload ask of the windows (or of the command line).
class UploadView {
public:
    virtual ~UploadView() = default;
    // The selection of the waiting list with its focused row; all waiting listings when nothing
    // is selected.
    virtual QList<qint64> waitingSelection() = 0;
    // The list's sort order as an order clause.
    virtual QString orderClause() = 0;
    // Shows the fee message; in the upload form the seller can cancel the upload. True on OK.
    virtual bool showFees(const QString& message, bool uploadForm) = 0;
    // The stagger dialog, shown for more than one listing.
    virtual StaggerChoice chooseStagger() = 0;
    // Called after each listing: the application title, a repaint, pending window messages.
    virtual void listingHandled(int handled, int total) = 0;
    // After the last listing: the application title back to normal.
    virtual void runFinished() = 0;
    // The error list of the run, in its upload caption.
    virtual void showErrorList(const ErrorList& list) = 0;
    // The lists touched by the run are read again.
    virtual void reloadLists() = 0;
};

// The fee estimate of the selection and the upload run, the same for the windows and the
// command line.
class UploadFlow final {
public:
    UploadFlow(AppState& state, UploadView& view, LoginView& login, ComputerShutdown& shutdown);

    // The fee window on its own; the session's user feature counts when someone is logged in.
    void EstimateFees();

    // The upload: login, selection, fees (the seller confirms), stagger, the question about
    // listings with an unknown outcome, the run, then the error list or the shut-down. Nothing
    // when the run did not start (no login, no selection, fees not confirmed, another upload
    // going on).
    std::optional<UploadReport> Upload();

private:
    // The working set after the confirmed fee window; nothing when the upload is not to go on.
    std::optional<QList<qint64>> confirmedWorkingSet(const QList<qint64>& selection, bool uploadForm);
    void finish(const ErrorList& errors, bool shutDown);

    AppState& m_state;
    UploadView& m_view;
    LoginView& m_login;
    ComputerShutdown& m_shutdown;
};

} // namespace bq
