#include "workspace/ListingLists.h"

#include "core/ListingCodes.h"
#include "workspace/ColumnCaptions.h"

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
    QStringList columns{u"ProductName"_s,       u"ProductQt"_s,         u"Category"_s,
                        u"Country"_s,           u"Region"_s,            u"Duration"_s,
                        u"ProductBidInc"_s,     u"ProductFixPrice"_s,   u"ProductMinPrice"_s,
                        u"ProductUpsetPrice"_s, u"ProductReBidTime"_s,  u"productBidStartDate"_s,
                        u"Payment"_s,           u"Subtitle"_s,          u"ID"_s};
    if (tab == TabWaiting)
        columns.append(u"Mistake"_s);
    return columns;
}

QStringList ListingIntegerColumns()
{
    return {u"ProductQt"_s,         u"Category"_s,        u"Country"_s,         u"Region"_s,
            u"Duration"_s,          u"ProductBidInc"_s,   u"ProductFixPrice"_s, u"ProductMinPrice"_s,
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

} // namespace bq
