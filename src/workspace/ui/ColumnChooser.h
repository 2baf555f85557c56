#pragma once

#include "workspace/ColumnChoices.h"

#include <QObject>

class DataGrid;
class ListingDisplays;
class SoldItemsView;
class QWidget;

namespace bq {
class AppState;
}

// Which columns the grids show and in which order ("Megjelenített mezők", "Oszlopok
// módosítása"), stored as `FEAT` (listing grids) and `FT1` (sold items); and the column widths
// `GRDW`, stored on exit. All three are applied at start-up.
class ColumnChooser final : public QObject {
    Q_OBJECT

public:
    ColumnChooser(bq::AppState& state, ListingDisplays& displays, SoldItemsView& sold, QWidget* mainWindow);

    void chooseColumns();
    void applyStoredChoices();
    // Every column of every grid as wide as its caption and typical content.
    void fitAllColumns();
    void storeColumnWidths();

private:
    bq::ColumnChoiceList currentChoices(DataGrid* grid) const;
    void apply(bool soldView, const bq::ColumnChoiceList& chosen);

    bq::AppState& m_state;
    ListingDisplays& m_displays;
    SoldItemsView& m_sold;
    QWidget* m_mainWindow;
    bq::ColumnChoiceList m_listingChosen;
    bq::ColumnChoiceList m_soldChosen;
};
