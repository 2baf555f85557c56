#pragma once

#include "bulk/BulkFieldRow.h"

#include <QFrame>
#include <QList>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace bq {
class BulkFieldTable;
class ReferenceLists;
} // namespace bq

// The field rows of the bulk modification (`TFrame2`): row n has the field drop-down `mit`n
// and, by the field's kind, the controls `hogyan`n, `mivel`n, `tolas`n and `place`n. A field is
// chosen in one row only: it leaves the other rows' lists and comes back when its row changes
// field or goes. The frame starts with one row with no field chosen.
class BulkFieldRowsFrame final : public QFrame {
    Q_OBJECT

public:
    BulkFieldRowsFrame(const bq::BulkFieldTable& fields, const bq::ReferenceLists& lists, QWidget* parent = nullptr);

    // "Új adat": a row with the first field no row has; nothing when every field is chosen.
    void addRow();
    // "Utolsó törlése": removes the last row (one row always stays).
    void removeLastRow();
    int rowCount() const { return int(m_rows.size()); }

    // The rows as the seller filled them, in row order.
    QList<bq::BulkFieldRow> rows() const;

private:
    struct Row {
        QComboBox* field = nullptr;
        QWidget* operation = nullptr;
        QWidget* value = nullptr;
        QWidget* mode = nullptr;
        QLineEdit* place = nullptr;
        int chosen = -1;
    };

    // The field drop-down's change: the row gets the new field's controls.
    void changeField(int row);
    void buildKindControls(int row);
    void removeKindControls(Row& row);
    // Refills every field drop-down with the fields no other row has, keeping each choice.
    void refreshFieldLists();
    void placeButtons();
    bq::BulkFieldRow readRow(const Row& row) const;

    const bq::BulkFieldTable& m_fields;
    const bq::ReferenceLists& m_lists;
    QList<Row> m_rows;
    QPushButton* m_addButton;
    QPushButton* m_removeButton;
};
