#pragma once

#include "workspace/PagedSqlModel.h"

// The model of a data grid with what only a window shows: the bold title of the sort column and
// the silver background of marked rows (finished sold items).
class GridModel final : public bq::PagedSqlModel {
    Q_OBJECT

public:
    using bq::PagedSqlModel::PagedSqlModel;

    void setBoldField(const QString& field);
    const QString& boldField() const { return m_boldField; }
    // Rows whose `field` holds `value` are painted on a silver background.
    void markRowsWhere(const QString& field, const QString& value);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString m_boldField;
    QString m_markField;
    QString m_markValue;
};
