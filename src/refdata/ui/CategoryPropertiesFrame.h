#pragma once

#include "refdata/SelectedPropertyList.h"

#include <QScrollArea>

#include <optional>

class QComboBox;
class QLineEdit;

namespace bq {
class ReferenceLists;
}

// The input controls of a category's specific properties: for property N a label "csplabel"N
// and a drop-down "cspcombo"N (list-type property) or an edit box "cspedit"N, found again by
// these names. Scrolls when the controls do not fit.
class CategoryPropertiesFrame final : public QScrollArea {
    Q_OBJECT

public:
    explicit CategoryPropertiesFrame(const bq::ReferenceLists& lists, QWidget* parent = nullptr);

    // Makes the controls of the category at tree position `categoryPosition` (earlier ones go).
    void BuildCSPControls(qsizetype categoryPosition);
    // Frees every control, from the last made to the first.
    void ClearCSPControls();

    // The values entered for the category at `categoryPosition`, in its property order. Nothing
    // (std::nullopt) for a category without properties: its listing's stored rows must stay.
    std::optional<bq::SelectedPropertyList> CollectCSPValues(qsizetype categoryPosition) const;
    // Append the pair read from one control: the edit text when not empty; the selected option's
    // id of the definition at `definitionPosition` when an item is selected.
    void ReadEditValue(qint32 propertyId, bq::SelectedPropertyList& values) const;
    void ReadComboValue(qint32 propertyId, qsizetype definitionPosition, bq::SelectedPropertyList& values) const;
    // True when every mandatory property of the category has a value entered.
    bool MandatoryCSPFilled(qsizetype categoryPosition) const;

    // Puts `values` into their controls; values whose control does not exist are ignored.
    void ShowCSPValues(const bq::SelectedPropertyList& values);
    void SetEditValue(qint32 propertyId, const QString& text);
    // Selects the item at `itemPosition`; -1 (or a position past the items) selects nothing.
    void SetComboIndex(qint32 propertyId, int itemPosition);

private:
    QComboBox* combo(qint32 propertyId) const;
    QLineEdit* edit(qint32 propertyId) const;

    const bq::ReferenceLists& m_lists;
    QWidget* m_controls;
};
