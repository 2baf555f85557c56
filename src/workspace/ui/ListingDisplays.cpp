/*
 * Builds and drives the two listing displays, plain lists and search results, each a panel holding
 * a tab set with one grid per listing state, plus a hidden grid over the whole listings table.
 * Each of the six grids has a refresh mark. Commands and signals set the marks, and `refreshList`
 * queries only the grid of the current display and tab, then clears its mark when the load
 * succeeds. Sorting, column choices, widths and releasing the connection act on every grid in
 * `m_grids`. The current tab index `m_tab` is shared by both displays, so switching display keeps
 * the same tab.
 */
#include "workspace/ui/ListingDisplays.h"

#include "appstate/AppState.h"
#include "core/ListingCodes.h"
#include "core/UserInteraction.h"
#include "workspace/ColumnCaptions.h"
#include "workspace/HungarianOrder.h"
#include "workspace/ListingLists.h"
#include "workspace/StatusTexts.h"
#include "workspace/ui/DataGrid.h"
#include "workspace/ui/GridModel.h"

#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Both name tables are indexed `[display][tab]`, so row 0 belongs to `Plain` and row 1 to
// `Search`, matching the enum values.
const char* const kGridNames[2][3] = {{"DBGrid7", "DBGrid3", "DBGrid4"}, {"DBGrid2", "DBGrid5", "DBGrid6"}};
const char* const kPanelNames[2][3] = {{"Panel2", "Panel4", "Panel6"}, {"Panel5", "Panel7", "Panel8"}};

QStringList tabCaptions()
{
    // `createDisplay` looks captions up by tab index, so the captions must keep the order of the
    // tab indices 0, 1 and 2.
    return {u"Szerkesztés alatt álló aukciók"_s, u"Feltöltésre váró aukciók"_s, u"Feltöltött aukciók"_s};
}

} // namespace

ListingDisplays::ListingDisplays(bq::AppState& state, QWidget* area)
    : QObject(area), m_state(state), m_cellText(state.refdata, state.marketplace.deliveryTemplates(), state.warranty)
{
    // Plain is built first and search mode starts off, so `display()` returns `Plain` and only the
    // plain panel is left visible.
    createDisplay(Plain, area);
    createDisplay(Search, area);
    searchPanel->hide();
    // The whole-table grid is kept out of `m_grids`, so `listingGrids`, `tabOf` and the marks
    // never include it; only `releaseLists` and `loadWholeTable` touch it.
    wholeTableGrid = new DataGrid(u"DBGrid1"_s, area);
    wholeTableGrid->gridModel().setConnection(&m_state.databases.listings());
    wholeTableGrid->hide();
    // All six marks start set, so the first `refreshList` on each tab queries its list.
    markAll();
}

void ListingDisplays::createDisplay(int display, QWidget* area)
{
    auto* panel = new QWidget(area);
    panel->setObjectName(display == Search ? u"Panel3"_s : u"Panel1"_s);
    (display == Search ? searchPanel : plainPanel) = panel;
    auto* tabs = new QTabWidget(panel);
    tabs->setObjectName(display == Search ? u"TabControl1"_s : u"TabControl2"_s);
    (display == Search ? searchResultTabs : plainTabs) = tabs;
    // Pages are added in tab order, so a tab widget index is the same number as the listing tab
    // that `tabChanged` receives.
    for (int tab = 0; tab < bq::ListingTabCount; ++tab) {
        // The page has no parent yet; `addTab` below hands it to the tab widget.
        auto* gridPanel = new QWidget;
        gridPanel->setObjectName(QString::fromLatin1(kPanelNames[display][tab]));
        m_panels[display][tab] = gridPanel;
        m_grids[display][tab] = createGrid(display, tab, gridPanel);
        tabs->addTab(gridPanel, tabCaptions().at(tab));
    }
    // Both tab sets report to the same slot, so a switch in either one moves the shared `m_tab`.
    connect(tabs, &QTabWidget::currentChanged, this, &ListingDisplays::tabChanged);
}

DataGrid* ListingDisplays::createGrid(int display, int tab, QWidget* panel)
{
    auto* grid = new DataGrid(QString::fromLatin1(kGridNames[display][tab]), panel);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(5, 0, 5, 5);
    layout->addWidget(grid);
    grid->setToolTip(u"Scroll up/down to see other fish!"_s);

    GridModel& model = grid->gridModel();
    model.setConnection(&m_state.databases.listings());
    model.setCellText(&m_cellText);
    model.setColumns(bq::ListingGridColumns(tab));
    // The plain lists and the editing list of the search results are edited in place.
    const bool editable = display == Plain || tab == bq::TabEditing;
    // Every shown column except ID and Mistake is listed as editable, even on read-only grids;
    // `setEditingEnabled(false)` is what blocks edits there.
    QStringList editableFields = bq::ListingGridColumns(tab);
    editableFields.removeAll(u"ID"_s);
    editableFields.removeAll(u"Mistake"_s);
    model.setEditableFields(editableFields);
    model.setIntegerFields(bq::ListingIntegerColumns());
    model.setEditingEnabled(editable);
    // Turning off edit triggers as well keeps read-only grids from opening a cell editor at all.
    if (!editable)
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (display == Search)
        grid->setFieldHidden(u"Country"_s, true);
    // The faults of a waiting listing stand right after its title, where the seller looks first.
    if (tab == bq::TabWaiting)
        grid->moveFieldTo(u"Mistake"_s, 1);
    // A failed in-place edit reaches the user through the error box of `m_state.ui`.
    connect(&model, &bq::PagedSqlModel::editFailed, this, [this](const QString& text) { m_state.ui.error(text); });
    connect(grid, &DataGrid::titleClicked, this, &ListingDisplays::titleClicked);
    return grid;
}

QList<DataGrid*> ListingDisplays::listingGrids() const
{
    QList<DataGrid*> grids;
    // The list holds the three plain grids by tab, then the three search grids.
    for (const auto& display : m_grids)
        grids.append(QList<DataGrid*>(display.begin(), display.end()));
    return grids;
}

int ListingDisplays::tabOf(const DataGrid* grid) const
{
    // Returns -1 for the whole-table grid or for any grid outside this object.
    for (const auto& display : m_grids) {
        for (int tab = 0; tab < bq::ListingTabCount; ++tab) {
            if (display[tab] == grid)
                return tab;
        }
    }
    return -1;
}

void ListingDisplays::markDisplay(int display)
{
    m_marks[display].fill(true);
}

void ListingDisplays::markAll()
{
    markDisplay(Plain);
    markDisplay(Search);
}

bool ListingDisplays::refreshList()
{
    const int shown = display();
    // A list still being made holds the connection; its marks stay, so this one runs later.
    if (!m_marks[shown][m_tab] || m_refreshing)
        return false;
    DataGrid* target = grid(shown, m_tab);
    // The saved search condition is passed only in search mode; plain lists get no extra
    // condition.
    const std::optional<bq::SqlCondition> search = m_searchMode ? std::optional(m_searchCondition) : std::nullopt;
    m_refreshing = true;
    // `m_refreshing` is set before the busy state and the load, and cleared after them, so a call
    // that arrives during the load returns early.
    m_state.ui.setBusy(true);
    const bq::Status loaded = target->gridModel().load(
        bq::ListingListQuery(m_tab, search, bq::HungarianOrderClause(m_sort.takeOrder())), m_state.ui);
    m_state.ui.setBusy(false);
    m_refreshing = false;
    if (!loaded) {
        // The mark stays set, so the next refresh runs the query again. "Mégse" needs no box.
        if (m_state.databases.listings().isOpen() && !target->gridModel().loadCancelled())
            m_state.ui.error(loaded.errorText());
        return false;
    }
    applyCaptions(target);
    target->focusFirstRow();
    // The mark is cleared only after the captions are set and the first row has focus, so a failed
    // load leaves the list marked.
    m_marks[shown][m_tab] = false;
    return true;
}

void ListingDisplays::tabChanged(int tab)
{
    // A tab widget reports -1 when it has no current page; such values are ignored.
    if (tab < 0 || tab >= bq::ListingTabCount)
        return;
    m_tab = tab;
    refreshList();
    Q_EMIT tabShown(tab);
}

void ListingDisplays::showTab(int display, int tab)
{
    QTabWidget* tabs = tabSet(display);
    {
        // The blocker stops `currentChanged` from calling `tabChanged` a second time. The direct
        // call below still runs the refresh and `tabShown` even when the index did not change,
        // because `setCurrentIndex` with the same index emits nothing.
        const QSignalBlocker quiet(tabs);
        tabs->setCurrentIndex(tab);
    }
    tabChanged(tab);
}

void ListingDisplays::setSearchMode(bool on)
{
    m_searchMode = on;
}

void ListingDisplays::sortByColumn(const QString& field)
{
    if (field.isEmpty())
        return;
    // When the sort state reports the first click on the fault column, only the waiting list of
    // the current display is re-queried, and the bold field and other marks stay as they are.
    if (m_sort.clickTitle(field) == bq::SortState::Click::MistakeOnce) {
        markForRefresh(display(), bq::TabWaiting);
        refreshList();
        return;
    }
    // Any other click makes every grid bold the new sort field and marks all six lists. Only the
    // current list is queried now; the others are queried when they are next shown.
    for (DataGrid* each : listingGrids())
        each->gridModel().setBoldField(m_sort.boldField());
    markAll();
    refreshList();
}

void ListingDisplays::applyCaptions(DataGrid* target)
{
    GridModel& model = target->gridModel();
    for (int column = 0; column < model.columnCount(); ++column) {
        const QString field = model.fieldAt(column);
        // Columns with no field name get no caption and are never hidden here.
        if (field.isEmpty())
            continue;
        model.setCaption(column, bq::ColumnCaption(field));
        if (bq::IsHiddenColumn(field))
            target->setColumnHidden(column, true);
    }
    const int tab = tabOf(target);
    // Grids that `tabOf` does not find, such as the whole-table grid, send no `listCaptioned`.
    if (tab >= 0)
        Q_EMIT listCaptioned(tab, model.rowCount() > 0);
}

void ListingDisplays::applyColumnChoice(const bq::ColumnChoiceList& chosen, bool withSearchResults)
{
    for (int display : {Plain, Search}) {
        if (display == Search && !withSearchResults)
            continue;
        for (DataGrid* each : m_grids[display]) {
            // Each grid's own current order and hidden fields are merged with the choice, so the
            // two displays can still differ afterwards.
            each->arrangeColumns(bq::ArrangeColumns(each->fieldsInDisplayOrder(), each->hiddenFields(), chosen));
            // The fault column of the waiting lists is always shown.
            if (each == m_grids[display][bq::TabWaiting])
                each->setFieldHidden(u"Mistake"_s, false);
        }
    }
}

void ListingDisplays::applyColumnWidths(const QList<int>& widths)
{
    for (DataGrid* each : listingGrids())
        each->applyWidths(widths);
}

void ListingDisplays::releaseLists()
{
    // Emptying every model, including the hidden one, is meant to come before the database closes.
    for (DataGrid* each : listingGrids())
        each->gridModel().clear();
    wholeTableGrid->gridModel().clear();
}

void ListingDisplays::loadWholeTable()
{
    // The hidden grid shows the whole listings table keyed and ordered by ID, with the waiting
    // tab's columns. The load result is ignored.
    bq::PagedQuery whole;
    whole.table = QString(bq::ListingsTable);
    whole.key = u"ID"_s;
    whole.columns = bq::ListingGridColumns(bq::TabWaiting);
    whole.order = u"ID"_s;
    (void)wholeTableGrid->gridModel().load(whole);
}
