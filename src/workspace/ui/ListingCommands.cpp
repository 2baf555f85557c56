/*
 * Menu commands for the listings in the grids: moving them between tabs, duplicating, deleting,
 * creating, editing, checking the main picture, previewing and bulk modification. Most commands
 * follow one path. They take the selection through selectedListings, mark the affected grids of a
 * display and tab for refresh, run a ListingMoves operation on the listings database, and report
 * failures through m_state.ui. They then call refreshList whether or not the operation succeeded.
 * When the sold-items view is shown, it handles delete and select-all itself.
 */
#include "workspace/ui/ListingCommands.h"

#include "appstate/AppState.h"
#include "bulk/ui/BulkModificationWindow.h"
#include "core/MessageTable.h"
#include "core/SiteAddress.h"
#include "core/UserInteraction.h"
#include "editor/pictures/CheckMainPicture.h"
#include "editor/ui/ListingEditor.h"
#include "preview/ListingPreview.h"
#include "preview/ui/PreviewWindow.h"
#include "workspace/ListingLists.h"
#include "workspace/ListingMoves.h"
#include "workspace/StatusTexts.h"
#include "workspace/ui/DataGrid.h"
#include "workspace/ui/GridModel.h"
#include "workspace/ui/ListingDisplays.h"
#include "workspace/ui/SoldItemsView.h"

using namespace Qt::StringLiterals;

ListingCommands::ListingCommands(bq::AppState& state, ListingDisplays& displays, SoldItemsView& sold,
                                 QWidget* mainWindow)
    : QObject(mainWindow), m_state(state), m_displays(displays), m_sold(sold), m_mainWindow(mainWindow)
{
}

// Adds the current row first, so a focused but unselected row still counts; a notice is shown when
// nothing results.
QList<qint64> ListingCommands::selectedListings(DataGrid* grid)
{
    grid->selectCurrentRow();
    const QList<qint64> ids = grid->selectedKeys();
    if (ids.isEmpty())
        m_state.ui.notice(bq::Messages().noListingSelected);
    return ids;
}

void ListingCommands::moveToUpload()
{
    const int display = m_displays.display();
    // The listings always come from the Editing tab of the current display, whichever tab is
    // current.
    const QList<qint64> ids = selectedListings(m_displays.grid(display, bq::TabEditing));
    if (ids.isEmpty())
        return;
    // Both tabs are marked before the move, and the list is refreshed whatever the outcome.
    m_displays.markForRefresh(display, bq::TabEditing);
    m_displays.markForRefresh(display, bq::TabWaiting);
    const bq::Result<bq::WaitingMove> moved
        = bq::ListingMoves(m_state.databases.listings(), m_state.ui).MoveToWaiting(ids, m_state.refdata, m_clock());
    // The move can fail outright or stop at a check with its own text; the status text is emitted
    // in both of those non-failing cases, with the count of faults.
    if (!moved)
        m_state.ui.error(moved.errorText());
    else if (!moved->checkStopped.isEmpty())
        m_state.ui.error(moved->checkStopped);
    m_displays.refreshList();
    if (moved)
        Q_EMIT statusChanged(bq::MovedListingsText(ids.size(), moved->faults.size()));
}

void ListingCommands::moveToEditing()
{
    const int tab = m_displays.currentTab();
    // Listings already on the Editing tab are not moved.
    if (tab == bq::TabEditing)
        return;
    const int display = m_displays.display();
    const QList<qint64> ids = selectedListings(m_displays.grid(display, tab));
    if (ids.isEmpty())
        return;
    m_displays.markForRefresh(display, tab);
    m_displays.markForRefresh(display, bq::TabEditing);
    const bq::Status moved = bq::ListingMoves(m_state.databases.listings(), m_state.ui).MoveToEditing(ids);
    if (!moved)
        m_state.ui.error(moved.errorText());
    m_displays.refreshList();
    if (moved)
        Q_EMIT statusChanged(bq::MovedListingsText(ids.size(), 0));
}

void ListingCommands::duplicateSelected()
{
    duplicateFrom(m_displays.grid(m_displays.display(), bq::TabEditing), false);
}

void ListingCommands::copyToEditing()
{
    duplicateFrom(m_displays.grid(m_displays.display(), bq::TabUploaded), true);
}

void ListingCommands::duplicateFrom(DataGrid* source, bool alsoUploaded)
{
    const QList<qint64> ids = selectedListings(source);
    if (ids.isEmpty())
        return;
    const int display = m_displays.display();
    m_displays.markForRefresh(display, bq::TabEditing);
    // Copying from the Uploaded tab also marks that tab for refresh.
    if (alsoUploaded)
        m_displays.markForRefresh(display, bq::TabUploaded);
    const bq::Result<QList<qint64>> created = bq::ListingMoves(m_state.databases.listings(), m_state.ui).Duplicate(ids);
    if (!created)
        m_state.ui.error(created.errorText());
    // The current row is saved before the refresh and restored afterwards; goToRow clamps it if
    // the list got shorter.
    const int row = source->currentRowNumber();
    m_displays.refreshList();
    source->goToRow(row);
}

void ListingCommands::deleteSelected()
{
    if (m_sold.isShown()) {
        m_sold.deleteSelected();
        return;
    }
    const QList<qint64> ids = selectedListings(m_displays.activeGrid());
    // Nothing is deleted without a selection and the user's confirmation.
    if (ids.isEmpty() || !m_state.ui.confirm(bq::Messages().confirmDeleteSelected))
        return;
    m_displays.markForRefresh(m_displays.display(), m_displays.currentTab());
    if (const bq::Status deleted = bq::ListingMoves(m_state.databases.listings(), m_state.ui).Delete(ids); !deleted)
        m_state.ui.error(deleted.errorText());
    m_displays.refreshList();
}

void ListingCommands::selectAll()
{
    if (m_sold.isShown())
        m_sold.grid->selectAll();
    else
        m_displays.activeGrid()->selectAll();
}

bool ListingCommands::openEditor(qint64 id, bool newListing)
{
    // Returns false when the main window has no editor child, or when editListing itself returns
    // false.
    auto* editor = m_mainWindow->findChild<ListingEditor*>();
    if (!editor)
        return false;
    return editor->editListing(id, newListing);
}

void ListingCommands::newListing()
{
    bq::ListingMoves moves(m_state.databases.listings(), m_state.ui);
    const bq::Result<qint64> created = moves.InsertNewListing();
    if (!created) {
        m_state.ui.error(created.errorText());
        return;
    }
    if (!openEditor(*created, true)) {
        (void)moves.DiscardIncompleteListing(*created);
        return;
    }
    // The Editing tabs of both displays are marked, since the listing can appear in either.
    m_displays.markForRefresh(ListingDisplays::Plain, bq::TabEditing);
    m_displays.markForRefresh(ListingDisplays::Search, bq::TabEditing);
    m_displays.refreshList();
}

void ListingCommands::editListing()
{
    DataGrid* grid = m_displays.grid(m_displays.display(), bq::TabEditing);
    const int row = grid->currentRowNumber();
    if (row < 0)
        return;
    if (!openEditor(grid->gridModel().keyAt(row), false))
        return;
    m_displays.markForRefresh(ListingDisplays::Plain, bq::TabEditing);
    m_displays.markForRefresh(ListingDisplays::Search, bq::TabEditing);
    m_displays.refreshList();
    grid->goToRow(row);
}

void ListingCommands::checkMainPicture(DataGrid* grid, int row)
{
    // Skips rows outside the model and does nothing while the listings database is closed.
    if (row < 0 || row >= grid->gridModel().rowCount() || !m_state.databases.listings().isOpen())
        return;
    const bq::Status usable
        = bq::CheckMainPicture(m_state.databases.listings().database(), grid->gridModel().keyAt(row));
    if (!usable)
        m_state.ui.error(usable.errorText());
}

void ListingCommands::previewListing()
{
    DataGrid* grid = m_displays.activeGrid();
    const QString page = m_state.folders.dataFile(u"preview1.html"_s);
    // With an empty grid no page is made, but an existing preview page is still shown. Only the
    // first selected row is previewed; with nothing selected, row 0 becomes current and is used.
    if (grid->gridModel().rowCount() > 0) {
        QList<int> rows = grid->selectedRowNumbers();
        if (rows.isEmpty()) {
            grid->goToRow(0);
            rows = {0};
        }
        const bq::ListingPreview preview(m_state.databases.listings().database(),
                                         {m_state.refdata, m_state.marketplace.deliveryTemplates(), m_state.warranty});
        const bq::PreviewContext context{m_state.marketplace.session().state().userName,
                                         bq::ImageBaseUrl(m_state.settings), QDateTime::currentDateTime(), QString()};
        // The busy state is cleared before the error check, so a failure does not leave it set.
        m_state.ui.setBusy(true);
        const bq::Status made = preview.MakePreview(grid->gridModel().keyAt(rows.first()),
                                                    m_state.folders.previewTemplateFile(), page, context);
        m_state.ui.setBusy(false);
        if (!made) {
            m_state.ui.error(made.errorText());
            return;
        }
    }
    if (auto* window = m_mainWindow->findChild<PreviewWindow*>())
        window->showPage(page);
}

void ListingCommands::bulkModify()
{
    DataGrid* grid = m_displays.activeGrid();
    // Unlike selectedListings, this gives no notice when the selection is empty.
    grid->selectCurrentRow();
    const QList<qint64> ids = grid->selectedKeys();
    auto* window = m_mainWindow->findChild<BulkModificationWindow*>();
    if (ids.isEmpty() || !window)
        return;
    window->modify(ids);
    // Marks every list for refresh and then reselects the same listings by key, since their rows
    // may differ after the reload.
    m_displays.markAll();
    m_displays.refreshList();
    m_displays.activeGrid()->selectKeys(ids);
}
