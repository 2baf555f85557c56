/*
 * Routes the main window's download commands to the listing, sold-items and price-comparison
 * downloads. The constructor connects the window's two request signals and then enables the
 * download commands. Each handler first makes sure of the marketplace login (or, for price
 * comparison, a user code) and the target database, then builds the request, runs the download and
 * reloads the affected view. Download outcomes are not inspected here, so the views are reloaded
 * whether or not a run succeeded.
 */
#include "download/ui/DownloadMenuHandlers.h"

#include "appstate/AppState.h"
#include "core/MessageTable.h"
#include "core/UserInteraction.h"
#include "download/DownloadDateFilter.h"
#include "download/DownloadResumePoint.h"
#include "download/ListingDownload.h"
#include "download/PriceComparisonAccess.h"
#include "download/SoldItemsDownload.h"
#include "download/ui/DownloadFilterDialog.h"
#include "download/ui/PriceComparisonDownloadDialog.h"
#include "workspace/ui/MainWindow.h"
#include "workspace/ui/SoldItemsView.h"

using namespace Qt::StringLiterals;

// Parented to the main window, so Qt deletes this object with it; the referenced state, login view
// and dialogs must outlive it.
DownloadMenuHandlers::DownloadMenuHandlers(bq::AppState& state, MainWindow& mainWindow, bq::LoginView& login,
                                           DownloadFilterDialog& filterDialog,
                                           PriceComparisonDownloadDialog& priceComparisonDialog)
    : QObject(&mainWindow)
    , m_state(state)
    , m_main(mainWindow)
    , m_login(login)
    , m_filter(filterDialog)
    , m_priceComparison(priceComparisonDialog)
{
    connect(&m_main, &MainWindow::listingDownloadRequested, this, &DownloadMenuHandlers::DownloadAuctionClick);
    connect(&m_main, &MainWindow::priceComparisonDownloadRequested, this,
            &DownloadMenuHandlers::downloadForPriceComparison);
    // Enabled only after both connections exist, so a command cannot arrive before its handler is
    // attached.
    m_main.enableDownloadCommands();
}

void DownloadMenuHandlers::DownloadAuctionClick()
{
    // While the sold-items view is shown, the same command downloads sold items instead of
    // listings.
    if (m_main.soldView().isShown()) {
        DownloadSoldClick();
        return;
    }
    if (!m_state.marketplace.EnsureLoggedIn(m_login))
        return;
    const bq::SessionState& session = m_state.marketplace.session().state();
    // The resume point is read from the settings for this user name; a cursor below 2 is treated
    // below as a fresh start.
    const bq::DownloadResumePoint resume(m_state.settings, session.userName);
    bq::ListingDownloadRequest request{session.userName, session.passwordDigest};
    request.startCursor = resume.cursor();
    // The listings database is opened before anything is asked, so a failed open returns without
    // showing the filter or the resume question.
    if (!ensureListingsOpen())
        return;
    // There are three ways through. A fresh start shows the filter. An accepted resume reuses the
    // stored kinds and cursor. A refused resume restarts at cursor 1 with the filter: a stored
    // cursor of 5 and a "no" answer download from cursor 1 with the kinds ticked now.
    if (request.startCursor < 2) {
        m_filter.exec();
        request.mask = m_filter.mask();
    } else if (m_state.ui.confirm(bq::Messages().downloadResumeQuestion)) {
        request.mask = resume.mask();
    } else {
        request.startCursor = 1;
        m_filter.exec();
        request.mask = m_filter.mask();
    }
    // A cancelled filter gives mask 0, and nothing is downloaded.
    if (request.mask == 0)
        return;
    // The date texts always come from the filter dialog, also on resume, where they are those of
    // the last "Letöltés" in this run.
    request.fromDate = m_filter.fromDate();
    request.untilDate = m_filter.untilDate();
    runListingDownload(request);
}

void DownloadMenuHandlers::DownloadSoldClick()
{
    if (!m_state.marketplace.EnsureLoggedIn(m_login))
        return;
    // The sold-items database is opened only when it is not open yet.
    if (!m_state.databases.sold().isOpen()) {
        // A working copy that cannot be opened has been reported already.
        if (!m_state.databases.OpenWorkingCopy(bq::DatabaseKind::Sold))
            return;
    }
    const bq::SessionState& session = m_state.marketplace.session().state();
    bq::SoldItemsDownload download(m_state.marketplace.mainPort(), m_state.databases.sold(), m_state.settings,
                                   m_state.ui);
    (void)download.run(session.userName, session.passwordDigest);
    // The run's result is discarded, and the view reloads either way to show whatever reached the
    // database.
    m_main.soldView().reload();
}

void DownloadMenuHandlers::downloadForPriceComparison()
{
    // A cancelled dialog or an empty trimmed code ends here, before any database is opened.
    if (m_priceComparison.exec() != QDialog::Accepted || m_priceComparison.userCode().isEmpty())
        return;
    if (!ensureListingsOpen())
        return;
    // The password digest comes from the settings rather than the login session, and all kinds are
    // requested. The date texts are left as the request sets them, and no resume point is kept.
    bq::ListingDownloadRequest request{m_priceComparison.userCode(),
                                       bq::PriceComparisonPasswordDigest(m_state.settings), bq::AllListingKinds};
    request.keepsResumePoint = false;
    runListingDownload(request);
}

bool DownloadMenuHandlers::ensureListingsOpen()
{
    if (m_state.databases.listings().isOpen())
        return true;
    // The panels are shown and Save As is enabled before the open is tried, so they stay that way
    // even when the open fails.
    m_main.showListingPanels();
    m_main.saveAsEnabled();
    // A working copy that cannot be opened has been reported already.
    return m_state.databases.OpenWorkingCopy(bq::DatabaseKind::Listings).ok();
}

void DownloadMenuHandlers::runListingDownload(const bq::ListingDownloadRequest& request)
{
    // A new downloader is made for each run, working on the listings database and an image file
    // from the data folder.
    bq::ListingDownload download(m_state.marketplace.mainPort(), m_state.databases.listings(), m_state.settings,
                                 m_state.folders.dataFile(u"seged.jpg"_s), m_state.ui);
    (void)download.run(request);
    // Every list is reloaded whatever the run returned.
    m_main.reloadAllLists();
}
