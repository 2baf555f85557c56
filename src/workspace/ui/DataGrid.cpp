/*
 * A table view that owns its GridModel and converts between model rows and columns, listing keys,
 * field names and visual header positions. The selection helpers turn the selection ranges into
 * sorted row numbers, and then into keys or field values through the model. The column helpers map
 * field names to logical columns and to display positions, so that arranging, hiding, moving and
 * sizing columns work by field or by display position. Header clicks and changes of the current
 * row are passed on as signals carrying a field name or a row number.
 */
#include "workspace/ui/DataGrid.h"

#include <QItemSelection>
#include <QSet>

#include "workspace/ColumnCaptions.h"
#include "workspace/ListingCellText.h"
#include "workspace/ui/GridModel.h"

#include <QHeaderView>
#include <QItemSelectionModel>

#include <algorithm>

// The model is created with this view as its parent.
DataGrid::DataGrid(const QString& objectName, QWidget* parent) : QTableView(parent), m_model(new GridModel(this))
{
    setObjectName(objectName);
    setModel(m_model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setWordWrap(false);
    // Gives every row a fixed height of the font height plus 6 pixels.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsMovable(true);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    // The clicked section is a logical index, so fieldAt gives the right field even after columns
    // have been moved.
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int section) { Q_EMIT titleClicked(m_model->fieldAt(section)); });
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) {
                // Emits only when the row actually changes, not when the cursor moves between
                // columns of the same row.
                if (current.isValid() && current.row() != previous.row())
                    Q_EMIT currentRowChanged(current.row());
            });
}

void DataGrid::selectCurrentRow()
{
    const QModelIndex current = currentIndex();
    // Adds the whole row to the selection and keeps the rows already selected.
    if (current.isValid())
        selectionModel()->select(current, QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

QList<int> DataGrid::selectedRowNumbers() const
{
    QList<int> rows;
    // A row can appear in more than one selection range, so the rows are sorted and their
    // duplicates removed. For example, ranges 5–6 and 2–5 give 2, 5, 5, 6 and then 2, 5, 6.
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.append(row);
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

QList<qint64> DataGrid::selectedKeys() const
{
    QList<qint64> keys;
    for (const int row : selectedRowNumbers())
        keys.append(m_model->keyAt(row));
    return keys;
}

QList<QVariant> DataGrid::selectedValues(const QString& field) const
{
    QList<QVariant> values;
    for (const int row : selectedRowNumbers())
        values.append(m_model->value(row, field));
    return values;
}

int DataGrid::currentRowNumber() const
{
    // -1 when there is no current index.
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

void DataGrid::goToRow(int row)
{
    // On an empty model nothing happens. Otherwise the row is clamped, so 12 in a 10-row list
    // becomes 9 and -1 becomes 0. The index uses the column shown first, and qMax keeps that
    // column at 0 when logicalIndex returns -1.
    if (m_model->rowCount() == 0)
        return;
    row = std::clamp(row, 0, m_model->rowCount() - 1);
    const QModelIndex index = m_model->index(row, qMax(0, horizontalHeader()->logicalIndex(0)));
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
}

void DataGrid::selectKeys(const QList<qint64>& keys)
{
    // Selects every row whose key is in the set, across all its columns. ClearAndSelect drops
    // every other row from the selection, and keys that no row holds are ignored.
    const QSet<qint64> wanted(keys.begin(), keys.end());
    QItemSelection rows;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (wanted.contains(m_model->keyAt(row)))
            rows.select(m_model->index(row, 0), m_model->index(row, m_model->columnCount() - 1));
    }
    selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void DataGrid::focusFirstRow()
{
    if (m_model->rowCount() == 0)
        return;
    // NoUpdate moves the current index without changing the selection.
    selectionModel()->setCurrentIndex(m_model->index(0, qMax(0, horizontalHeader()->logicalIndex(0))),
                                      QItemSelectionModel::NoUpdate);
}

QStringList DataGrid::fieldsInDisplayOrder() const
{
    QStringList fields;
    const QHeaderView* header = horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual)
        fields.append(m_model->fieldAt(header->logicalIndex(visual)));
    return fields;
}

QSet<QString> DataGrid::hiddenFields() const
{
    QSet<QString> hidden;
    // Walks the model columns rather than the display order; the result is an unordered set.
    for (int column = 0; column < m_model->columnCount(); ++column) {
        if (isColumnHidden(column))
            hidden.insert(m_model->fieldAt(column));
    }
    return hidden;
}

void DataGrid::arrangeColumns(const bq::ColumnArrangement& arrangement)
{
    QHeaderView* header = horizontalHeader();
    // Moves each field of the order to its target display position, in ascending targets. A field
    // the model lacks is skipped but still uses up its position, so an order a, x, b with x
    // unknown puts a at 0 and b at 2.
    for (int target = 0; target < arrangement.order.size(); ++target) {
        const int logical = m_model->columnOf(arrangement.order.at(target));
        if (logical < 0)
            continue;
        const int from = header->visualIndex(logical);
        if (from != target)
            header->moveSection(from, target);
        // Only the fields named in the order get their hidden state set; other columns keep
        // theirs.
        setColumnHidden(logical, arrangement.hidden.contains(arrangement.order.at(target)));
    }
}

void DataGrid::setFieldHidden(const QString& field, bool hidden)
{
    const int column = m_model->columnOf(field);
    if (column >= 0)
        setColumnHidden(column, hidden);
}

void DataGrid::moveFieldTo(const QString& field, int position)
{
    const int column = m_model->columnOf(field);
    // `position` is a visual index, while `column` is mapped to its current visual index before
    // the move.
    if (column >= 0)
        horizontalHeader()->moveSection(horizontalHeader()->visualIndex(column), position);
}

QList<int> DataGrid::widthsInDisplayOrder() const
{
    QList<int> widths;
    const QHeaderView* header = horizontalHeader();
    // Section sizes are read by logical column but listed in display order.
    for (int visual = 0; visual < header->count(); ++visual)
        widths.append(header->sectionSize(header->logicalIndex(visual)));
    return widths;
}

void DataGrid::applyWidths(const QList<int>& widths)
{
    QHeaderView* header = horizontalHeader();
    // Stops at whichever is shorter, the widths or the columns.
    for (int visual = 0; visual < widths.size() && visual < header->count(); ++visual) {
        if (widths.at(visual) > 0)
            header->resizeSection(header->logicalIndex(visual), widths.at(visual));
    }
}

void DataGrid::fitColumnsToContent()
{
    // Room for the cell margins and the header's sort mark.
    constexpr int padding = 24;
    // The caption is measured in bold, so it still fits when its column is the bold sort column.
    QFont boldFont = horizontalHeader()->font();
    boldFont.setBold(true);
    const QFontMetrics captionMetrics(boldFont);
    QHeaderView* header = horizontalHeader();
    for (int column = 0; column < m_model->columnCount(); ++column) {
        const QString field = m_model->fieldAt(column);
        // Each logical column gets the larger of its caption width and its typical-content width,
        // plus the padding.
        const int captionWidth = captionMetrics.horizontalAdvance(bq::ColumnCaption(field));
        const int contentWidth = fontMetrics().horizontalAdvance(bq::TypicalCellText(field));
        header->resizeSection(column, std::max(captionWidth, contentWidth) + padding);
    }
}
