#pragma once

#include "workspace/ColumnChoices.h"
#include "workspace/ListingCellText.h"
#include "workspace/SearchCondition.h"
#include "workspace/SortState.h"

#include <QObject>

#include <array>
#include <optional>

class DataGrid;
class QTabWidget;
class QWidget;

namespace bq {
class AppState;
}

// The two displays of the three listing lists: the plain lists (`plainPanel`, `plainTabs` with
// `DBGrid7`, `DBGrid3`, `DBGrid4`) and the search results (`searchPanel`, `searchResultTabs` with
// `DBGrid2`, `DBGrid5`, `DBGrid6`), the hidden whole-table grid `wholeTableGrid`, the refresh mark of
// every grid, the current tab, the search mode and the sort order.
class ListingDisplays final : public QObject {
    Q_OBJECT

public:
    enum Display { Plain = 0, Search = 1 };

    ListingDisplays(bq::AppState& state, QWidget* area);

    QWidget* plainPanel;
    QWidget* searchPanel;
    QTabWidget* plainTabs;
    QTabWidget* searchResultTabs;
    DataGrid* wholeTableGrid;

    DataGrid* grid(int display, int tab) const { return m_grids[display][tab]; }
    QWidget* gridPanel(int display, int tab) const { return m_panels[display][tab]; }
    QList<DataGrid*> listingGrids() const;
    QTabWidget* tabSet(int display) const { return display == Search ? searchResultTabs : plainTabs; }

    int currentTab() const { return m_tab; }
    bool searchMode() const { return m_searchMode; }
    int display() const { return m_searchMode ? Search : Plain; }
    DataGrid* activeGrid() const { return grid(display(), m_tab); }
    // The tab whose list `grid` shows, or -1.
    int tabOf(const DataGrid* grid) const;

    // Queries the list of the current tab in the current display when its mark is set.
    bool refreshList();
    void markForRefresh(int display, int tab) { m_marks[display][tab] = true; }
    void markDisplay(int display);
    void markAll();
    bool isMarked(int display, int tab) const { return m_marks[display][tab]; }

    // The tab switch of either tab set; `showTab` sets the tab of a tab set and runs it.
    void tabChanged(int tab);
    void showTab(int display, int tab);

    // The search mode and its condition (the state condition and the order are added).
    void setSearchMode(bool on);
    void setSearchCondition(const bq::SqlCondition& condition) { m_searchCondition = condition; }

    // A title click on any listing grid.
    void sortByColumn(const QString& field);
    const bq::SortState& sortState() const { return m_sort; }

    // Captions, hidden columns and the enabling of the tab's commands.
    void applyCaptions(DataGrid* grid);
    // Applies a chosen column list to the plain lists, and also to the search results.
    void applyColumnChoice(const bq::ColumnChoiceList& chosen, bool withSearchResults);
    void applyColumnWidths(const QList<int>& widths);

    // The database is about to close / has been opened.
    void releaseLists();
    void loadWholeTable();

Q_SIGNALS:
    // The tab switch is done: the window enables the tab's commands and places its buttons.
    void tabShown(int tab);
    // A list was captioned: its tab's commands are enabled when it has rows.
    void listCaptioned(int tab, bool hasRows);
    void titleClicked(const QString& field);

private:
    void createDisplay(int display, QWidget* area);
    DataGrid* createGrid(int display, int tab, QWidget* panel);

    bq::AppState& m_state;
    bq::ListingCellText m_cellText;
    std::array<std::array<DataGrid*, 3>, 2> m_grids{};
    std::array<std::array<QWidget*, 3>, 2> m_panels{};
    std::array<std::array<bool, 3>, 2> m_marks{};
    int m_tab = 0;
    bool m_searchMode = false;
    bool m_refreshing = false;
    bq::SqlCondition m_searchCondition;
    bq::SortState m_sort;
};
