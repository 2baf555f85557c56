/*
 * Builds the queries behind the listing tabs and reads them for the command line. ListingListQuery
 * combines the tab's state, an optional search and an order clause, and withTieOrder adds tie
 * breakers to it. VisitListingLines uses the same query and streams the rows as raw UTF-8 to a
 * visitor. ReadListingLines collects those rows, and MissingListingIds checks IDs against the
 * table.
 */
#include "workspace/ListingLists.h"

#include "core/BoundIdList.h"
#include "core/DatabaseConnection.h"
#include "core/ListingCodes.h"
#include "core/SqliteStatement.h"
#include "workspace/ColumnCaptions.h"
#include "workspace/HungarianOrder.h"
#include "workspace/UnicodeLower.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

// The order with the order of the rows it ranks equal made explicit: the order in which the
// state index (Uploaded, ProductName) hands them over, forward, or backward when the list is
// ordered by the title itself.
QString withTieOrder(const QString& order)
{
    // "" gives "ProductName, ID"; "ProductName DESC" gives "ProductName DESC, ID DESC"; "Country
    // ASC" or any clause of more than two words gives "Country ASC, ProductName, ID".
    const QStringList words = order.split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty())
        return u"ProductName, ID"_s;
    if (words.size() <= 2 && words.first().compare(u"ProductName"_s, Qt::CaseInsensitive) == 0)
        return order
            + (words.size() == 2 && words.last().compare(u"DESC"_s, Qt::CaseInsensitive) == 0 ? u", ID DESC"_s
                                                                                              : u", ID"_s);
    return order + u", ProductName, ID"_s;
}

} // namespace

QLatin1StringView StateOfTab(int tab)
{
    // Any tab number other than waiting or uploaded, including out-of-range ones, maps to the
    // editing state.
    switch (tab) {
    case TabWaiting:
        return StateWaiting;
    case TabUploaded:
        return StateUploaded;
    default:
        return StateEditing;
    }
}

QStringList ListingGridColumns(int tab)
{
    QStringList columns{u"ProductName"_s,       u"ProductQt"_s,        u"Category"_s,
                        u"Country"_s,           u"Region"_s,           u"Duration"_s,
                        u"ProductBidInc"_s,     u"ProductFixPrice"_s,  u"ProductMinPrice"_s,
                        u"ProductUpsetPrice"_s, u"ProductReBidTime"_s, u"productBidStartDate"_s,
                        u"Payment"_s,           u"Subtitle"_s,         u"ID"_s};
    if (tab == TabWaiting)
        columns.append(u"Mistake"_s);
    return columns;
}

QStringList ListingIntegerColumns()
{
    return {u"ProductQt"_s,         u"Category"_s,         u"Country"_s,         u"Region"_s,
            u"Duration"_s,          u"ProductBidInc"_s,    u"ProductFixPrice"_s, u"ProductMinPrice"_s,
            u"ProductUpsetPrice"_s, u"ProductReBidTime"_s, u"Payment"_s};
}

PagedQuery ListingListQuery(int tab, const std::optional<SqlCondition>& search, const QString& order)
{
    PagedQuery query;
    query.table = QString(ListingsTable);
    query.key = u"ID"_s;
    query.columns = ListingGridColumns(tab);
    // The state value is always bound last, after the search values, matching the order of the
    // placeholders.
    query.condition.sql = u"Uploaded = ?"_s;
    if (search) {
        // The search is wrapped in parentheses so an OR inside it cannot get out of the state
        // condition.
        query.condition.sql = u'(' + search->sql + u") AND Uploaded = ?"_s;
        query.condition.values = search->values;
    }
    query.condition.values.append(QString(StateOfTab(tab)));
    query.order = withTieOrder(order);
    return query;
}

QString ListingOrderClause(const QStringList& tableColumns, const QString& column, bool descending)
{
    for (const QString& name : tableColumns) {
        // The table's own spelling is returned, so "productname", true gives "ProductName DESC"
        // when the table lists it that way; a hidden column counts as no column.
        if (name.compare(column, Qt::CaseInsensitive) == 0 && !IsHiddenColumn(name))
            return name + (descending ? u" DESC"_s : u" ASC"_s);
    }
    return {};
}

Status VisitListingLines(const DatabaseConnection& listings, int tab, const std::optional<SqlCondition>& search,
                         const QString& order, const ListingLineVisitor& line)
{
    const PagedQuery list = ListingListQuery(tab, search, order);
    const bool withFaults = tab == TabWaiting;
    // Both SQL functions are installed on the connection before the statement is prepared, because
    // the condition and order clause may call them.
    InstallUnicodeLower(listings.database());
    InstallHungarianOrder(listings.database());
    // Column indexes 0, 1 and 2 below follow this select list; Mistake is selected only for the
    // waiting tab.
    SqliteStatement query(listings.database(),
                          u"SELECT ID, ProductName"_s + (withFaults ? u", Mistake"_s : QString())
                              + u" FROM MarlioQor WHERE "_s + list.condition.sql + u" ORDER BY "_s + list.order,
                          list.condition.values);
    while (query.next())
        line(query.integer(0), query.text(1), withFaults ? query.text(2) : QByteArrayView());
    // The status covers failures that happen while stepping through the rows, not only at
    // preparing.
    return query.status();
}

Result<QList<ListingLine>> ReadListingLines(const DatabaseConnection& listings, int tab,
                                            const std::optional<SqlCondition>& search, const QString& order)
{
    QList<ListingLine> lines;
    const Status read = VisitListingLines(listings, tab, search, order,
                                          [&lines](qint64 id, QByteArrayView title, QByteArrayView faults) {
                                              // The views are converted inside the callback, so
                                              // each line owns its text.
                                              lines.append({id, QString::fromUtf8(title), QString::fromUtf8(faults)});
                                          });
    if (!read)
        return read.error();
    return lines;
}

Result<QList<qint64>> MissingListingIds(const DatabaseConnection& listings, const QList<qint64>& ids)
{
    QSqlQuery query(listings.database());
    query.prepare(u"SELECT ID FROM MarlioQor WHERE ID IN ("_s + BoundIdsSelect + u')');
    // All IDs are bound as one value.
    query.addBindValue(BoundIdList(ids));
    if (!query.exec())
        return Error{query.lastError().text()};
    QSet<qint64> found;
    while (query.next())
        found.insert(query.value(0).toLongLong());
    QList<qint64> missing;
    // The input order is kept, so a missing ID given twice is reported twice.
    for (const qint64 id : ids) {
        if (!found.contains(id))
            missing.append(id);
    }
    return missing;
}

} // namespace bq
