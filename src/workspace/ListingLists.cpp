#include "workspace/ListingLists.h"

#include "core/BoundIdList.h"
#include "core/DatabaseConnection.h"
#include "core/ListingCodes.h"
#include "workspace/ColumnCaptions.h"
#include "workspace/UnicodeLower.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace bq {

QLatin1StringView StateOfTab(int tab)
{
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
    query.condition.sql = u"Uploaded = ?"_s;
    if (search) {
        query.condition.sql = u'(' + search->sql + u") AND Uploaded = ?"_s;
        query.condition.values = search->values;
    }
    query.condition.values.append(QString(StateOfTab(tab)));
    query.order = order;
    return query;
}

QString ListingOrderClause(const QStringList& tableColumns, const QString& column, bool descending)
{
    for (const QString& name : tableColumns) {
        if (name.compare(column, Qt::CaseInsensitive) == 0 && !IsHiddenColumn(name))
            return name + (descending ? u" DESC"_s : u" ASC"_s);
    }
    return {};
}

Result<QList<ListingLine>> ReadListingLines(const DatabaseConnection& listings, int tab,
                                            const std::optional<SqlCondition>& search, const QString& order)
{
    const PagedQuery list = ListingListQuery(tab, search, order);
    const bool withFaults = tab == TabWaiting;
    InstallUnicodeLower(listings.database());
    QSqlQuery query(listings.database());
    query.setForwardOnly(true);
    query.prepare(u"SELECT ID, ProductName"_s + (withFaults ? u", Mistake"_s : QString()) + u" FROM MarlioQor WHERE "_s
                  + list.condition.sql + u" ORDER BY "_s + list.order);
    for (const QVariant& value : list.condition.values)
        query.addBindValue(value);
    if (!query.exec())
        return Error{query.lastError().text()};
    QList<ListingLine> lines;
    while (query.next())
        lines.append({query.value(0).toLongLong(), query.value(1).toString(),
                      withFaults ? query.value(2).toString() : QString()});
    return lines;
}

Result<QList<qint64>> MissingListingIds(const DatabaseConnection& listings, const QList<qint64>& ids)
{
    QSqlQuery query(listings.database());
    query.prepare(u"SELECT ID FROM MarlioQor WHERE ID IN ("_s + BoundIdsSelect + u')');
    query.addBindValue(BoundIdList(ids));
    if (!query.exec())
        return Error{query.lastError().text()};
    QSet<qint64> found;
    while (query.next())
        found.insert(query.value(0).toLongLong());
    QList<qint64> missing;
    for (const qint64 id : ids) {
        if (!found.contains(id))
            missing.append(id);
    }
    return missing;
}

} // namespace bq
