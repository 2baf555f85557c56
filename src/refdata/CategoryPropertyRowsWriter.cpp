#include "refdata/CategoryPropertyRowsWriter.h"

#include <QSqlError>

using namespace Qt::StringLiterals;

namespace bq {

CategoryPropertyRowsWriter::CategoryPropertyRowsWriter(const QSqlDatabase& database)
    : m_remove(database), m_insert(database)
{
    m_prepared = m_remove.prepare(u"DELETE FROM CatSpecProp WHERE product_id = ?"_s)
        && m_insert.prepare(u"INSERT INTO CatSpecProp (product_id, Property_id, Property) VALUES (?, ?, ?)"_s);
}

Status CategoryPropertyRowsWriter::replace(qint64 productId, const SelectedPropertyList& pairs)
{
    if (!m_prepared)
        return Error{(m_remove.lastError().isValid() ? m_remove : m_insert).lastError().text()};
    m_remove.bindValue(0, productId);
    if (!m_remove.exec())
        return Error{m_remove.lastError().text()};
    for (const SelectedProperty& pair : pairs) {
        m_insert.bindValue(0, productId);
        m_insert.bindValue(1, pair.propertyId);
        m_insert.bindValue(2, pair.value);
        if (!m_insert.exec())
            return Error{m_insert.lastError().text()};
    }
    return {};
}

} // namespace bq
