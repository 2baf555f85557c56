#pragma once

#include "workspace/ColumnChoices.h"
#include "workspace/ListingCellText.h"
#include "workspace/SearchCondition.h"
#include "workspace/SoldItems.h"

#include <QObject>

#include <optional>

class DataGrid;
class QLabel;
class QWidget;

namespace bq {
class AppState;
}

// The sold-items view: the panel `panel` with its heading `heading` and the grid `grid` on
// the sold items, where the seller fills in the handling columns.
class SoldItemsView final : public QObject {
    Q_OBJECT

public:
    SoldItemsView(bq::AppState& state, QWidget* area);

    QWidget* panel;
    QLabel* heading;
    DataGrid* grid;

    // Queries the sold items again (with the active search) and re-captions the grid.
    void reload();
    void release();
    void applyCaptions();

    void sortByColumn(const QString& field);
    // "Befejezettek törlése".
    void deleteFinished();
    // "Törlés" in the sold-items view: the selected items, after a confirmation.
    void deleteSelected();

    void search(const bq::SqlCondition& condition);
    void endSearch();
    bool searching() const { return m_search.has_value(); }

    void applyColumnChoice(const bq::ColumnChoiceList& chosen);

    // Whether the main window shows this view instead of the listing lists.
    bool isShown() const { return m_shown; }
    void setShown(bool shown) { m_shown = shown; }

private:
    bq::AppState& m_state;
    bq::ListingCellText m_cellText;
    std::optional<bq::SqlCondition> m_search;
    bq::SoldSortState m_sort;
    bool m_shown = false;
};
