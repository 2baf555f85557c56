#pragma once

#include "workspace/PagedSqlModel.h"

namespace bq {
class ListingCellText;
}

// The model of a data grid with what only a window shows: the bold title of the sort column, the
// silver background of marked rows (finished sold items), and names and amounts in place of the
// stored codes and numbers, which editing and sorting keep using.
class GridModel final : public bq::PagedSqlModel {
    Q_OBJECT

public:
    using bq::PagedSqlModel::PagedSqlModel;

    void setBoldField(const QString& field);
    const QString& boldField() const { return m_boldField; }
    // Rows whose `field` holds `value` are painted on a silver background.
    void markRowsWhere(const QString& field, const QString& value);
    // The shown texts of the cells; without it a cell shows the stored value.
    void setCellText(const bq::ListingCellText* cellText) { m_cellText = cellText; }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString m_boldField;
    QString m_markField;
    QString m_markValue;
    const bq::ListingCellText* m_cellText = nullptr;
};
