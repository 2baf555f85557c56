/*
 * Saves and loads a listing's category-property rows. Saving runs the row writer inside a named
 * savepoint, which the RowsSavepoint guard rolls back on any early return; loading reads the rows
 * in insertion order, and the text forms convert through the CategoryPropertyText helpers.
 */
#include "refdata/CategoryPropertyStore.h"

#include "refdata/CategoryPropertyRowsWriter.h"
#include "refdata/CategoryPropertyRules.h"
#include "refdata/CategoryPropertyText.h"

#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

// A savepoint rather than a transaction, so that a caller's transaction around many listings
// (an import, a bulk change) can enclose the replacement of one listing's rows. Rolled back to
// unless released.
class RowsSavepoint final {
public:
    explicit RowsSavepoint(const QSqlDatabase& database) : m_database(database)
    {
        m_started = QSqlQuery(m_database).exec(u"SAVEPOINT catspecprop_rows"_s);
    }
    ~RowsSavepoint()
    {
        // Rolling back alone leaves the savepoint open; the release removes it so an enclosing
        // transaction goes on as before.
        if (m_started && !m_released) {
            QSqlQuery query(m_database);
            query.exec(u"ROLLBACK TO catspecprop_rows"_s);
            query.exec(u"RELEASE catspecprop_rows"_s);
        }
    }
    RowsSavepoint(const RowsSavepoint&) = delete;
    RowsSavepoint& operator=(const RowsSavepoint&) = delete;

    bool started() const { return m_started; }
    bool release()
    {
        m_released = m_started && QSqlQuery(m_database).exec(u"RELEASE catspecprop_rows"_s);
        return m_released;
    }

private:
    QSqlDatabase m_database;
    bool m_started = false;
    bool m_released = false;
};

Error queryError(const QSqlQuery& query)
{
    return Error{query.lastError().text()};
}

} // namespace

CategoryPropertyStore::CategoryPropertyStore(QSqlDatabase database) : m_database(std::move(database)) { }

Status CategoryPropertyStore::SaveCSPDB(qint64 productId, const SelectedPropertyList& pairs) const
{
    RowsSavepoint savepoint(m_database);
    if (!savepoint.started())
        return Error{m_database.lastError().text()};

    // A failed replacement returns here, and the guard's destructor undoes the rows already
    // changed.
    if (Status replaced = CategoryPropertyRowsWriter(m_database).replace(productId, pairs); !replaced)
        return replaced;
    if (!savepoint.release())
        return Error{m_database.lastError().text()};
    return {};
}

Result<SelectedPropertyList> CategoryPropertyStore::GetCspFromTable(qint64 productId) const
{
    SelectedPropertyList pairs;
    // A product id of zero or below has no rows, so no query is run.
    if (productId <= 0)
        return pairs;
    QSqlQuery query(m_database);
    query.setForwardOnly(true);
    // Ordering by rowid returns the pairs in the order replace inserted them.
    query.prepare(u"SELECT Property_id, Property FROM CatSpecProp WHERE product_id = ? ORDER BY rowid"_s);
    query.addBindValue(productId);
    if (!query.exec())
        return queryError(query);
    while (query.next())
        pairs.append({query.value(0).toInt(), query.value(1).toString()});
    return pairs;
}

Result<QString> CategoryPropertyStore::CSPTextOfListing(qint64 productId) const
{
    const Result<SelectedPropertyList> pairs = GetCspFromTable(productId);
    if (!pairs)
        return pairs.error();
    return CSPValuesToText(*pairs);
}

Status CategoryPropertyStore::CheckSaveCSP(const ReferenceLists& lists, qint64 productId, qint32 categoryId,
                                           const QString& pendingText) const
{
    // Pairs of properties the category lacks are dropped before saving; an unknown category keeps
    // none, so every row of the listing is deleted.
    return SaveCSPDB(productId, PairsOfCategory(lists, categoryId, CSPValuesFromText(pendingText)));
}

} // namespace bq
