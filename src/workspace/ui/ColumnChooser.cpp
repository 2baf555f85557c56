/*
 * Lets the user choose which columns the listing grids and the sold-items grid show and in which
 * order, keeps that choice in the settings, and reapplies it together with the stored column
 * widths. chooseColumns reads the header of the grid in view into a choice list and fills the
 * dialog with it. When the dialog is accepted, it builds a new list from the dialog's two lists,
 * stores it under that view's key and keeps it in m_listingChosen or m_soldChosen. apply then
 * pushes the kept list to the grids. applyStoredChoices does the same from the settings at
 * start-up.
 */
#include "workspace/ui/ColumnChooser.h"

#include "appstate/AppState.h"
#include "workspace/ui/ColumnChooserDialog.h"
#include "workspace/ui/DataGrid.h"
#include "workspace/ui/GridModel.h"
#include "workspace/ui/ListingDisplays.h"
#include "workspace/ui/SoldItemsView.h"

#include <QHeaderView>

#include <algorithm>

using namespace Qt::StringLiterals;

ColumnChooser::ColumnChooser(bq::AppState& state, ListingDisplays& displays, SoldItemsView& sold, QWidget* mainWindow)
    : QObject(mainWindow), m_state(state), m_displays(displays), m_sold(sold), m_mainWindow(mainWindow)
{
}

// Walks the header sections in display order and maps each one to its model column, so the caption
// and field come from the model column while both positions are the display index. For example, if
// model column 3 was dragged to the front, the first entry has column 3's caption and positions 0
// and 0.
bq::ColumnChoiceList ColumnChooser::currentChoices(DataGrid* grid) const
{
    bq::ColumnChoiceList choices;
    const QHeaderView* header = grid->horizontalHeader();
    const GridModel& model = grid->gridModel();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int column = header->logicalIndex(visual);
        choices.append({model.headerData(column, Qt::Horizontal).toString(), model.fieldAt(column),
                        !grid->isColumnHidden(column), visual, visual});
    }
    return choices;
}

void ColumnChooser::chooseColumns()
{
    const bool soldView = m_sold.isShown();
    // The sold-items grid when it is shown, otherwise the plain grid of the current tab.
    DataGrid* grid = soldView ? m_sold.grid : m_displays.grid(ListingDisplays::Plain, m_displays.currentTab());
    // Applies the captions before reading, so the texts that currentChoices takes from the header
    // are the applied captions.
    if (soldView)
        m_sold.applyCaptions();
    else
        m_displays.applyCaptions(grid);
    const bq::ColumnChoiceList current = currentChoices(grid);
    QStringList hidden;
    QStringList visible;
    for (const bq::ColumnChoice& column : current)
        (column.visible ? visible : hidden).append(column.caption);
    // Only the hidden captions are sorted alphabetically; the visible ones keep their display
    // order, which the dialog's order buttons then edit.
    std::sort(hidden.begin(), hidden.end());

    // Reuses a dialog that is already a child of the main window; a new one is parented to the
    // main window, so later calls find it.
    auto* dialog = m_mainWindow->findChild<ColumnChooserDialog*>();
    if (!dialog)
        dialog = new ColumnChooserDialog(m_mainWindow);
    dialog->setLists(hidden, visible);
    // Bound by reference, so an accepted choice replaces the list kept for this view.
    bq::ColumnChoiceList& previous = soldView ? m_soldChosen : m_listingChosen;
    if (dialog->exec() == QDialog::Accepted) {
        previous = bq::BuildChosenList(current, dialog->visibleItems(), dialog->hiddenItems());
        const QString key = QString(soldView ? bq::SoldColumnsKey : bq::ListingColumnsKey);
        // The formatted list is handed over as one `key=text` line for the view's key.
        m_state.settings.Rewrite({key}, {}, {key + u'=' + bq::FormatColumnChoices(previous)});
    }
    // Runs after a cancel too, so the grid is set back to the list kept for its view.
    apply(soldView, previous);
}

void ColumnChooser::apply(bool soldView, const bq::ColumnChoiceList& chosen)
{
    if (soldView) {
        m_sold.applyColumnChoice(chosen);
        m_sold.applyCaptions();
        return;
    }
    m_displays.applyColumnChoice(chosen, true);
    m_displays.applyCaptions(m_displays.activeGrid());
}

void ColumnChooser::applyStoredChoices()
{
    // Order matters: the column choices are applied first, then every column is fitted to its
    // content, then the stored widths are applied over the fitted ones. With no stored widths, the
    // fitted widths stay.
    m_listingChosen = bq::ParseColumnChoices(m_state.settings.ReadSetting(QString(bq::ListingColumnsKey)));
    m_displays.applyColumnChoice(m_listingChosen, true);
    m_soldChosen = bq::ParseColumnChoices(m_state.settings.ReadSetting(QString(bq::SoldColumnsKey)));
    m_sold.applyColumnChoice(m_soldChosen);
    fitAllColumns();
    const QList<int> widths = bq::ParseColumnWidths(m_state.settings.ReadSetting(QString(bq::ColumnWidthsKey)));
    if (!widths.isEmpty())
        m_displays.applyColumnWidths(widths);
}

void ColumnChooser::fitAllColumns()
{
    m_sold.grid->fitColumnsToContent();
    for (DataGrid* grid : m_displays.listingGrids())
        grid->fitColumnsToContent();
}

void ColumnChooser::storeColumnWidths()
{
    // Takes the widths only from the plain grid of tab 0, in display order, which is the order
    // DataGrid::applyWidths reads them back in.
    const QList<int> widths = m_displays.grid(ListingDisplays::Plain, 0)->widthsInDisplayOrder();
    m_state.settings.WriteSetting(QString(bq::ColumnWidthsKey), bq::FormatColumnWidths(widths));
}
