#pragma once

#include <QObject>

class ListingDisplays;
class QPushButton;
class SoldItemsView;
class TFrame1;

namespace bq {
class AppState;
}

// The search frame's work: searching the listings (shown in the search-result display) or the
// sold items, and ending the search.
class ListingSearch final : public QObject {
    Q_OBJECT

public:
    ListingSearch(bq::AppState& state, ListingDisplays& displays, SoldItemsView& sold, TFrame1& frame,
                  QPushButton& fullListButton);

    // "Keresés" (also Enter in the text).
    void SearchFrameButton1Click();
    // "Teljes adatbázis": ends the search.
    void Button3Click();
    // A choice in `mire`: the comparisons that fit the field.
    void SearchFramemireChange(int position);
    // The field choices of the view just shown.
    void viewSwitched(bool soldView);

private:
    void searchListings(const QString& text);
    void searchSold(const QString& text);

    bq::AppState& m_state;
    ListingDisplays& m_displays;
    SoldItemsView& m_sold;
    TFrame1& m_frame;
    QPushButton& m_fullListButton;
};
