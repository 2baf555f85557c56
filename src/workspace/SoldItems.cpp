/*
 * Describes the sold-items grid (its columns, its editable and whole-number columns, its drop-down
 * choices) and builds the PagedQuery that lists its rows. It also tracks the sort index chosen by
 * title clicks, and deletes or reads sold items. Both deletes go through run, which executes one
 * statement with one bound value inside a ScopedTransaction. The command-line reader reuses
 * SoldListQuery, so it sees the same rows the grid shows.
 */
#include "workspace/SoldItems.h"

#include "core/BoundIdList.h"
#include "core/DatabaseConnection.h"
#include "core/ListingCodes.h"
#include "core/ScopedTransaction.h"

#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

Status run(DatabaseConnection& sold, const QString& sql, const QVariant& value)
{
    const QSqlDatabase db = sold.database();
    ScopedTransaction transaction(db);
    QSqlQuery query(db);
    query.prepare(sql);
    query.addBindValue(value);
    // A failed statement returns before the commit, with the statement's error text. A failed
    // commit reports the database's error text.
    if (!query.exec())
        return Error{query.lastError().text()};
    if (!transaction.commit())
        return Error{db.lastError().text()};
    return {};
}

} // namespace

QStringList SoldGridColumns()
{
    return {u"Procod"_s,     u"ProductName"_s, u"CustUserName"_s, u"ProductQt"_s,    u"CliMail"_s,
            u"CliAddress"_s, u"Clitel"_s,      u"ShippingCost"_s, u"ProductPrice"_s, u"ActionMod"_s,
            u"Status"_s,     u"Comment"_s,     u"Prodatfin"_s};
}

QStringList SoldEditableColumns()
{
    return {u"CliAddress"_s, u"ActionMod"_s, u"Status"_s, u"Comment"_s, u"Prodatfin"_s};
}

QStringList SoldIntegerColumns()
{
    return {u"Procod"_s, u"ProductQt"_s, u"ProductPrice"_s};
}

QStringList SoldActionChoices()
{
    return {u"Posta átutalás után"_s, u"Posta utánvéttel"_s, u"Személyes átvátel"_s, u"Futár átutalás után"_s,
            u"Futár utánvéttel"_s};
}

QStringList SoldStatusChoices()
{
    // The last choice is SoldStatusFinished, the same text DeleteFinishedSoldItems matches, so a
    // row set to it here is removed by that command.
    return {u"Utalásra vár"_s, u"Utalás megjött"_s, u"Postázva"_s, QString(SoldStatusFinished)};
}

PagedQuery SoldListQuery(const std::optional<SqlCondition>& search, const QString& order)
{
    PagedQuery query;
    query.table = QString(SoldTable);
    query.key = u"rowid"_s;
    query.columns = SoldGridColumns();
    // A NULL deleted flag counts as 0, so rows never marked stay listed. The base text has no
    // placeholders, so the bound values are only the search's.
    query.condition.sql = u"ifnull(deleted, 0) <> 1"_s;
    if (search) {
        // The parentheses keep an OR inside the search from escaping the AND with the deleted
        // test.
        query.condition.sql += u" AND ("_s + search->sql + u')';
        query.condition.values = search->values;
    }
    query.order = order;
    return query;
}

QString SoldSortState::clickTitle(const QString& field)
{
    // When the active index is "ProductName_asc", a click on Status gives "Status_desc" and the
    // order "Status DESC". When the active index is empty, the same click gives "Status_asc" and
    // "Status ASC".
    const qsizetype separator = m_activeIndex.indexOf(u'_');
    const bool ascending = separator >= 0 && m_activeIndex.mid(separator + 1) == u"asc"_s;
    m_activeIndex = field + (ascending ? u"_desc"_s : u"_asc"_s);
    return order();
}

QString SoldSortState::order() const
{
    const qsizetype separator = m_activeIndex.lastIndexOf(u'_');
    // Before any click the active index is empty, so the order clause is empty too.
    if (separator < 0)
        return {};
    const bool descending = m_activeIndex.mid(separator + 1) == u"desc"_s;
    return m_activeIndex.left(separator) + (descending ? u" DESC"_s : u" ASC"_s);
}

Status DeleteSoldItems(DatabaseConnection& sold, const QList<qint64>& productCodes)
{
    // All the codes travel as the single bound value that BoundIdList makes.
    return run(sold, u"DELETE FROM QorSold WHERE Procod IN ("_s + BoundIdsSelect + u')', BoundIdList(productCodes));
}

Status DeleteFinishedSoldItems(DatabaseConnection& sold)
{
    return run(sold, u"DELETE FROM QorSold WHERE Status = ?"_s, QString(SoldStatusFinished));
}

Result<QList<SoldItemLine>> ReadSoldItemLines(const DatabaseConnection& sold)
{
    const PagedQuery list = SoldListQuery(std::nullopt, u"Procod"_s);
    QSqlQuery query(sold.database());
    query.setForwardOnly(true);
    query.prepare(u"SELECT Procod, ProductName, CustUserName, Status FROM QorSold WHERE "_s + list.condition.sql
                  + u" ORDER BY "_s + list.order);
    for (const QVariant& value : list.condition.values)
        query.addBindValue(value);
    if (!query.exec())
        return Error{query.lastError().text()};
    QList<SoldItemLine> lines;
    while (query.next())
        lines.append({query.value(0).toLongLong(), query.value(1).toString(), query.value(2).toString(),
                      query.value(3).toString()});
    return lines;
}

} // namespace bq
