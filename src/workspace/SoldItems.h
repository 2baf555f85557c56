#pragma once

#include "core/Result.h"
#include "workspace/PagedSqlModel.h"

#include <QList>
#include <QStringList>

#include <optional>

namespace bq {

class DatabaseConnection;

// The sold-items grid: its columns, the columns the seller fills in, and their choices.
QStringList SoldGridColumns();
QStringList SoldEditableColumns();
QStringList SoldIntegerColumns();
QStringList SoldActionChoices();
QStringList SoldStatusChoices();

// The rows the view shows: all sold items not marked deleted, narrowed by a search.
PagedQuery SoldListQuery(const std::optional<SqlCondition>& search, const QString& order);

// The order of the sold-items grid follows its named sort indexes "<field>_asc" and
// "<field>_desc": a title click picks the clicked field's "_asc" index unless the active one
// ends in "asc", then its "_desc" index. The order clause is the index's column and direction.
class SoldSortState final {
public:
    // A title click; returns the new order clause.
    QString clickTitle(const QString& field);
    const QString& activeIndex() const { return m_activeIndex; }
    QString order() const;

private:
    QString m_activeIndex;
};

// One sold item as the command line prints it.
struct SoldItemLine {
    qint64 productCode = 0;
    QString title;
    QString buyer;
    QString status;
};

// The sold items the view shows, in product-code order.
Result<QList<SoldItemLine>> ReadSoldItemLines(const DatabaseConnection& sold);

// Deletes the sold items with these product codes ("Törlés" in the sold-items view).
Status DeleteSoldItems(DatabaseConnection& sold, const QList<qint64>& productCodes);
// "Befejezettek törlése": deletes every finished item, selected or not.
Status DeleteFinishedSoldItems(DatabaseConnection& sold);

} // namespace bq
