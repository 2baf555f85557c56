/*
 * Replaces one listing's category-property rows by deleting them all and inserting the given
 * pairs, reusing two statements built in the constructor.
 */
#include "refdata/CategoryPropertyRowsWriter.h"

using namespace Qt::StringLiterals;

namespace bq {

CategoryPropertyRowsWriter::CategoryPropertyRowsWriter(const QSqlDatabase& database)
    : m_remove(database, u"DELETE FROM CatSpecProp WHERE product_id = ?"_s)
    , m_insert(database, u"INSERT INTO CatSpecProp (product_id, Property_id, Property) VALUES (?, ?, ?)"_s)
{
}

Status CategoryPropertyRowsWriter::replace(qint64 productId, const SelectedPropertyList& pairs)
{
    m_remove.bind(0, productId);
    if (Result<qint64> removed = m_remove.run(); !removed)
        return removed.error();
    for (const SelectedProperty& pair : pairs) {
        m_insert.bind(0, productId);
        m_insert.bind(1, pair.propertyId);
        m_insert.bind(2, pair.value);
        // Stops at the first failed insert, leaving earlier rows for the caller to roll back.
        if (Result<qint64> inserted = m_insert.run(); !inserted)
            return inserted.error();
    }
    return {};
}

} // namespace bq
