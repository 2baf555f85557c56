#pragma once

#include <QObject>

class ListingDisplays;
class QPushButton;
class SoldItemsView;
class SearchFrame;

namespace bq {
class AppState;
}

// The search frame's work: searching the listings (shown in the search-result display) or the
// sold items, and ending the search.
class ListingSearch final : public QObject {
    Q_OBJECT

public:
    ListingSearch(bq::AppState& state, ListingDisplays& displays, SoldItemsView& sold, SearchFrame& frame,
                  QPushButton& fullListButton);

    // "Keresés" (also Enter in the text).
    void search();
    // "Teljes adatbázis": ends the search.
    void endSearch();
    // A choice in `mire`: the comparisons that fit the field.
    void fieldChanged(int position);
    // The field choices of the view just shown.
    void viewSwitched(bool soldView);

Q_SIGNALS:
    // The listing lists entered or left the search results.
    void searchModeChanged();
    // A line for the status bar: how many listings the search found.
    void statusChanged(const QString& text);

private:
    void searchListings(const QString& text);
    void searchSold(const QString& text);

    bq::AppState& m_state;
    ListingDisplays& m_displays;
    SoldItemsView& m_sold;
    SearchFrame& m_frame;
    QPushButton& m_fullListButton;
};
