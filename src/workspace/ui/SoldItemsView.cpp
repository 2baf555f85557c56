/*
 * Shows the sold items in an editable grid on a panel that starts hidden, and keeps one query
 * state made of an optional search condition and a sort order. Sorting, searching, ending a search
 * and both delete commands change that state or the database, then call reload. Reload re-runs the
 * query, or empties the grid when the sold database is closed. After every reload the column
 * captions are reapplied, and hidden columns are hidden again.
 */
#include "workspace/ui/SoldItemsView.h"

#include "appstate/AppState.h"
#include "core/ListingCodes.h"
#include "core/MessageTable.h"
#include "core/UserInteraction.h"
#include "workspace/ColumnCaptions.h"
#include "workspace/HungarianOrder.h"
#include "workspace/ui/ChoiceDelegate.h"
#include "workspace/ui/DataGrid.h"
#include "workspace/ui/GridModel.h"

#include <QLabel>
#include <QWidget>

using namespace Qt::StringLiterals;

// The cell-text helper is built from the reference data, delivery templates and warranty data of
// the shared state, and the model keeps a pointer to it, so the member must live as long as the
// grid.
SoldItemsView::SoldItemsView(bq::AppState& state, QWidget* area)
    : QObject(area), m_state(state), m_cellText(state.refdata, state.marketplace.deliveryTemplates(), state.warranty)
{
    panel = new QWidget(area);
    panel->setObjectName(u"Panel9"_s);
    heading = new QLabel(bq::Messages().soldItemsHeading, panel);
    heading->setObjectName(u"Label1"_s);
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    headingFont.setPointSize(headingFont.pointSize() + 2);
    heading->setFont(headingFont);
    grid = new DataGrid(u"DBGrid8"_s, panel);

    GridModel& model = grid->gridModel();
    model.setConnection(&m_state.databases.sold());
    model.setCellText(&m_cellText);
    model.setColumns(bq::SoldGridColumns());
    model.setEditableFields(bq::SoldEditableColumns());
    model.setIntegerFields(bq::SoldIntegerColumns());
    model.setEditingEnabled(true);
    // Rows whose Status equals the finished value are marked in the grid.
    model.markRowsWhere(u"Status"_s, QString(bq::SoldStatusFinished));
    // Any key press starts editing, so the seller can type straight into an editable column.
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                          | QAbstractItemView::AnyKeyPressed);
    // The action and status columns are edited through fixed choice lists rather than free text.
    // The delegates are parented to the grid, which owns them.
    grid->setItemDelegateForColumn(model.columnOf(u"ActionMod"_s), new ChoiceDelegate(bq::SoldActionChoices(), grid));
    grid->setItemDelegateForColumn(model.columnOf(u"Status"_s), new ChoiceDelegate(bq::SoldStatusChoices(), grid));
    // A failed cell save is reported to the user instead of being dropped.
    connect(&model, &bq::PagedSqlModel::editFailed, this, [this](const QString& text) { m_state.ui.error(text); });
    connect(grid, &DataGrid::titleClicked, this, &SoldItemsView::sortByColumn);
    panel->hide();
}

// Query order: the active search condition, if any, with the order clause built from the current
// sort state.
void SoldItemsView::reload()
{
    // A list still being made holds the connection.
    if (grid->gridModel().isReadingKeys())
        return;
    if (!m_state.databases.sold().isOpen()) {
        grid->gridModel().clear();
        return;
    }
    const bq::Status loaded
        = grid->gridModel().load(bq::SoldListQuery(m_search, bq::HungarianOrderClause(m_sort.order())), m_state.ui);
    // Errors are shown only when the load was not cancelled by the user, so cancelling produces no
    // error dialog.
    if (!loaded && !grid->gridModel().loadCancelled())
        m_state.ui.error(loaded.errorText());
    // Captions are reapplied after every load, since a reload may reset the model's columns.
    applyCaptions();
    grid->focusFirstRow();
}

void SoldItemsView::release()
{
    // Empties the model so it lets go of the sold database, for example before the database is
    // closed.
    grid->gridModel().clear();
}

void SoldItemsView::applyCaptions()
{
    GridModel& model = grid->gridModel();
    // Columns whose field is listed as hidden are hidden on every pass, but columns are never
    // unhidden here.
    for (int column = 0; column < model.columnCount(); ++column) {
        const QString field = model.fieldAt(column);
        model.setCaption(column, bq::ColumnCaption(field));
        if (bq::IsHiddenColumn(field))
            grid->setColumnHidden(column, true);
    }
}

void SoldItemsView::sortByColumn(const QString& field)
{
    // An empty field name, such as a click outside any titled column, is ignored.
    if (field.isEmpty())
        return;
    // The sort state decides how a repeated click on the same title changes the order; the grid is
    // then re-queried.
    m_sort.clickTitle(field);
    reload();
}

void SoldItemsView::deleteFinished()
{
    if (!m_state.ui.confirm(bq::Messages().confirmDeleteSelected))
        return;
    if (const bq::Status deleted = bq::DeleteFinishedSoldItems(m_state.databases.sold()); !deleted)
        m_state.ui.error(deleted.errorText());
    reload();
}

void SoldItemsView::deleteSelected()
{
    // Selecting the current row first means a row that merely has focus is also deleted.
    grid->selectCurrentRow();
    QList<qint64> codes;
    // Deletion works on the Procod values of the selected rows, not on row positions.
    for (const QVariant& code : grid->selectedValues(u"Procod"_s))
        codes.append(code.toLongLong());
    if (codes.isEmpty()) {
        m_state.ui.notice(bq::Messages().noListingSelected);
        return;
    }
    if (!m_state.ui.confirm(bq::Messages().confirmDeleteSelected))
        return;
    // The list is reloaded whether or not the delete succeeded, so the grid shows what is really
    // in the database.
    if (const bq::Status deleted = bq::DeleteSoldItems(m_state.databases.sold(), codes); !deleted)
        m_state.ui.error(deleted.errorText());
    reload();
}

void SoldItemsView::search(const bq::SqlCondition& condition)
{
    m_search = condition;
    reload();
}

void SoldItemsView::endSearch()
{
    // Reset leaves the optional empty, so searching() turns false before the reload.
    m_search.reset();
    reload();
}

void SoldItemsView::applyColumnChoice(const bq::ColumnChoiceList& chosen)
{
    // The new column order is worked out from the grid's current display order, its hidden fields
    // and the user's choice together.
    grid->arrangeColumns(bq::ArrangeColumns(grid->fieldsInDisplayOrder(), grid->hiddenFields(), chosen));
}
