#pragma once

#include "core/Result.h"
#include "workspace/PagedSqlModel.h"

#include <QByteArrayView>
#include <QLatin1StringView>
#include <QStringList>

#include <functional>
#include <optional>

namespace bq {

class DatabaseConnection;

// The three listing lists, one per tab: 0 editing, 1 waiting for upload, 2 uploaded.
inline constexpr int ListingTabCount = 3;
enum ListingTab : int { TabEditing = 0, TabWaiting = 1, TabUploaded = 2 };

QLatin1StringView StateOfTab(int tab);

// The columns of a listing grid in their first order; the waiting list adds the fault text.
QStringList ListingGridColumns(int tab);
// The listing columns that hold whole numbers (edited cells must be numbers).
QStringList ListingIntegerColumns();

// The list of one tab: its state, the search condition while a search is active, and the
// order clause (made by the program from a column name and a direction). Rows the order ranks
// equal stand in title order (byte order of the text), then by ID, whichever index the file
// has.
PagedQuery ListingListQuery(int tab, const std::optional<SqlCondition>& search, const QString& order);

// An order clause from a column name given by the user: the name must be a column of the
// listings table (any letter case), the direction is added. Empty when the name is not one.
QString ListingOrderClause(const QStringList& tableColumns, const QString& column, bool descending);

// One listing of a list as the command line prints it; the faults only on the waiting list.
struct ListingLine {
    qint64 id = 0;
    QString title;
    QString faults;
};

// Hands each listing of one tab, narrowed by a search, in the order of `order` to `line`: its ID,
// its title and (waiting list only) its faults, as UTF-8 straight from the file, so a list of a
// million listings is printed without a string per row.
using ListingLineVisitor = std::function<void(qint64 id, QByteArrayView title, QByteArrayView faults)>;
Status VisitListingLines(const DatabaseConnection& listings, int tab, const std::optional<SqlCondition>& search,
                         const QString& order, const ListingLineVisitor& line);

// The listings of one tab, narrowed by a search, in the order of `order`.
Result<QList<ListingLine>> ReadListingLines(const DatabaseConnection& listings, int tab,
                                            const std::optional<SqlCondition>& search, const QString& order);

// Those of `ids` that name no listing of the file, in the given order.
Result<QList<qint64>> MissingListingIds(const DatabaseConnection& listings, const QList<qint64>& ids);

} // namespace bq
