#pragma once

#include "workspace/ColumnChoices.h"

#include <QTableView>

class GridModel;

// A data grid: a table view over its own lazily reading model, with the multi-selection the
// commands work on and the column handling of the column chooser.
class DataGrid final : public QTableView {
    Q_OBJECT

public:
    DataGrid(const QString& objectName, QWidget* parent);

    GridModel& gridModel() const { return *m_model; }

    // Adds the row under the cursor to the selection (every command that works on selected rows
    // calls it first, so it always includes the focused row).
    void selectCurrentRow();
    // The selected rows in ascending order.
    QList<int> selectedRowNumbers() const;
    // The keys of the selected rows (the listing IDs).
    QList<qint64> selectedKeys() const;
    QList<QVariant> selectedValues(const QString& field) const;
    int currentRowNumber() const;
    // Makes `row` (kept within the list) the current row and selects it alone.
    void goToRow(int row);
    // Selects the rows whose keys are in `keys` (the others are deselected).
    void selectKeys(const QList<qint64>& keys);
    // Makes the first row current without selecting it, as an opened list shows it.
    void focusFirstRow();

    // The fields of the columns in display order, and the shown ones.
    QStringList fieldsInDisplayOrder() const;
    QSet<QString> hiddenFields() const;
    void arrangeColumns(const bq::ColumnArrangement& arrangement);
    void setFieldHidden(const QString& field, bool hidden);
    // Shows the column of `field` at display position `position`.
    void moveFieldTo(const QString& field, int position);
    QList<int> widthsInDisplayOrder() const;
    // Applies widths by display position; positions beyond the columns and widths of 0 or less
    // leave the column as it is.
    void applyWidths(const QList<int>& widths);
    // Makes every column as wide as its caption and its typical content.
    void fitColumnsToContent();

Q_SIGNALS:
    void titleClicked(const QString& field);
    // The current row moved to another row of the list.
    void currentRowChanged(int row);

private:
    GridModel* m_model;
};
