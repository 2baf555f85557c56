#include "workspace/ui/ListingSearch.h"

#include "appstate/AppState.h"
#include "core/UserInteraction.h"
#include "workspace/SearchCondition.h"
#include "workspace/ui/ListingDisplays.h"
#include "workspace/ui/SoldItemsView.h"
#include "workspace/ui/TFrame1.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

ListingSearch::ListingSearch(bq::AppState& state, ListingDisplays& displays, SoldItemsView& sold, TFrame1& frame,
                             QPushButton& fullListButton)
    : QObject(&frame), m_state(state), m_displays(displays), m_sold(sold), m_frame(frame),
      m_fullListButton(fullListButton)
{
    connect(&frame, &TFrame1::searchRequested, this, &ListingSearch::SearchFrameButton1Click);
    connect(&frame, &TFrame1::endRequested, this, &ListingSearch::Button3Click);
    connect(&frame, &TFrame1::fieldChanged, this, &ListingSearch::SearchFramemireChange);
    connect(&fullListButton, &QPushButton::clicked, this, &ListingSearch::Button3Click);
}

void ListingSearch::SearchFrameButton1Click()
{
    const QString text = m_frame.Edit1->text();
    const bool soldView = m_sold.isShown();
    if (text.isEmpty()) {
        if (soldView ? m_sold.searching() : m_displays.searchMode())
            Button3Click();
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
    const bq::Result<bq::SqlCondition> condition =
        bq::ListingSearchCondition(m_frame.mire->currentIndex(), m_frame.hogyan->currentIndex(), text);
    if (!condition) {
        m_state.ui.error(condition.errorText());
        return;
    }
    m_displays.showTab(ListingDisplays::Search, m_displays.currentTab());
    m_displays.setSearchMode(true);
    m_displays.Panel3->show();
    m_displays.Panel1->hide();
    m_displays.markDisplay(ListingDisplays::Search);
    m_displays.setSearchCondition(*condition);
    m_displays.RefreshList();
    m_fullListButton.show();
    m_frame.Button2->show();
}

void ListingSearch::searchSold(const QString& text)
{
    m_sold.search(bq::SoldSearchCondition(m_frame.mire->currentIndex(), m_frame.hogyan->currentIndex(), text));
    m_frame.Button2->show();
}

void ListingSearch::Button3Click()
{
    if (m_sold.isShown()) {
        m_sold.endSearch();
    } else {
        m_displays.showTab(ListingDisplays::Plain, m_displays.currentTab());
        m_displays.Panel3->hide();
        m_displays.Panel1->show();
        m_displays.setSearchMode(false);
        m_displays.markDisplay(ListingDisplays::Plain);
        m_displays.RefreshList();
        m_fullListButton.hide();
    }
    m_frame.Edit1->clear();
    m_frame.Button2->hide();
}

void ListingSearch::SearchFramemireChange(int position)
{
    const bool prices = !m_sold.isShown() && bq::IsPriceSearchField(position);
    m_frame.setComparisonChoices(prices ? bq::PriceComparisonCaptions() : bq::TextComparisonCaptions());
}

void ListingSearch::viewSwitched(bool soldView)
{
    m_frame.setFieldChoices(soldView ? bq::SoldSearchFieldCaptions() : bq::ListingSearchFieldCaptions());
}
