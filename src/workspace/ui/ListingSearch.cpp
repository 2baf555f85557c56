/*
 * Carries out the search frame's requests against whichever view is shown, the listing lists or
 * the sold items. `search` reads the typed text. Empty text ends a search that is running, and
 * other text starts a listing search or a sold-item search. A listing search checks the condition
 * first, then moves `ListingDisplays` into search mode, marks the search display and refreshes it.
 * `endSearch` does the reverse and returns to the plain display. The field and comparison choices
 * follow the shown view and the chosen field.
 */
#include "workspace/ui/ListingSearch.h"

#include "appstate/AppState.h"
#include "core/UserInteraction.h"
#include "workspace/SearchCondition.h"
#include "workspace/StatusTexts.h"
#include "workspace/ui/DataGrid.h"
#include "workspace/ui/GridModel.h"
#include "workspace/ui/ListingDisplays.h"
#include "workspace/ui/SearchFrame.h"
#include "workspace/ui/SoldItemsView.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

ListingSearch::ListingSearch(bq::AppState& state, ListingDisplays& displays, SoldItemsView& sold, SearchFrame& frame,
                             QPushButton& fullListButton)
    : QObject(&frame)
    , m_state(state)
    , m_displays(displays)
    , m_sold(sold)
    , m_frame(frame)
    , m_fullListButton(fullListButton)
{
    // The frame's end request and the full-list button both lead to `endSearch`.
    connect(&frame, &SearchFrame::searchRequested, this, &ListingSearch::search);
    connect(&frame, &SearchFrame::endRequested, this, &ListingSearch::endSearch);
    connect(&frame, &SearchFrame::fieldChanged, this, &ListingSearch::fieldChanged);
    connect(&fullListButton, &QPushButton::clicked, this, &ListingSearch::endSearch);
}

void ListingSearch::search()
{
    const QString text = m_frame.searchTextEdit->text();
    const bool soldView = m_sold.isShown();
    if (text.isEmpty()) {
        // Empty text ends the search only when the shown view is actually searching; otherwise it
        // does nothing.
        if (soldView ? m_sold.searching() : m_displays.searchMode())
            endSearch();
        return;
    }
    if (soldView)
        searchSold(text);
    else
        searchListings(text);
}

void ListingSearch::searchListings(const QString& text)
{
    // A price that is not a number is refused before the lists change.
    const bq::Result<bq::SqlCondition> condition = bq::ListingSearchCondition(
        m_frame.fieldChoice->currentIndex(), m_frame.comparisonChoice->currentIndex(), text);
    if (!condition) {
        m_state.ui.error(condition.errorText());
        return;
    }
    // `showTab` runs while search mode is still off, so its own refresh acts on the plain display.
    // The search list is queried by the `refreshList` below, after the condition is stored.
    m_displays.showTab(ListingDisplays::Search, m_displays.currentTab());
    m_displays.setSearchMode(true);
    m_displays.searchPanel->show();
    m_displays.plainPanel->hide();
    // The search display is marked before the new condition is set, so the query runs again even
    // if the tab was loaded by an earlier search.
    m_displays.markDisplay(ListingDisplays::Search);
    m_displays.setSearchCondition(*condition);
    m_displays.refreshList();
    m_fullListButton.show();
    m_frame.wholeDatabaseButton->show();
    Q_EMIT searchModeChanged();
    const bq::PagedSqlModel& found = m_displays.activeGrid()->gridModel();
    // The count comes from the active grid, which is now the search grid of the current tab; a
    // cancelled load reports that instead of a count.
    Q_EMIT statusChanged(found.loadCancelled() ? bq::ListCancelledText() : bq::SearchHitsText(found.rowCount()));
}

void ListingSearch::searchSold(const QString& text)
{
    m_sold.search(
        bq::SoldSearchCondition(m_frame.fieldChoice->currentIndex(), m_frame.comparisonChoice->currentIndex(), text));
    m_frame.wholeDatabaseButton->show();
}

void ListingSearch::endSearch()
{
    if (m_sold.isShown()) {
        m_sold.endSearch();
    } else {
        // As in `searchListings`, the tab is shown before the mode flips, and the plain display is
        // marked, so its list is queried again.
        m_displays.showTab(ListingDisplays::Plain, m_displays.currentTab());
        m_displays.searchPanel->hide();
        m_displays.plainPanel->show();
        m_displays.setSearchMode(false);
        m_displays.markDisplay(ListingDisplays::Plain);
        m_displays.refreshList();
        m_fullListButton.hide();
    }
    // In both views the text is cleared and the whole-database button is hidden.
    m_frame.searchTextEdit->clear();
    m_frame.wholeDatabaseButton->hide();
    Q_EMIT searchModeChanged();
}

void ListingSearch::fieldChanged(int position)
{
    // Price comparisons are offered only in the listing view and only for a price field; the sold
    // view always gets the text comparisons.
    const bool prices = !m_sold.isShown() && bq::IsPriceSearchField(position);
    m_frame.setComparisonChoices(prices ? bq::PriceComparisonCaptions() : bq::TextComparisonCaptions());
}

void ListingSearch::viewSwitched(bool soldView)
{
    m_frame.setFieldChoices(soldView ? bq::SoldSearchFieldCaptions() : bq::ListingSearchFieldCaptions());
}
