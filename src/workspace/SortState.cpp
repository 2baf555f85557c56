/*
 * Keeps the listing order. A click on the Mistake title only queues a one-time fault order; any
 * other title sets the default order. Clicking Price gives "Price", clicking it again gives "Price
 * DESC", and a third click gives "Price ASC".
 */
#include "workspace/SortState.h"

using namespace Qt::StringLiterals;

namespace bq {

SortState::Click SortState::clickTitle(const QString& field)
{
    if (field.compare(u"Mistake"_s, Qt::CaseInsensitive) == 0) {
        m_oneTimeOrder = u"Mistake DESC"_s;
        return Click::MistakeOnce;
    }
    m_boldField = field;
    if (field == m_lastField)
        m_direction = m_direction == u" DESC"_s ? u" ASC"_s : u" DESC"_s;
    m_lastField = field;
    m_defaultOrder = field + m_direction;
    m_oneTimeOrder.clear();
    return Click::Sorted;
}

QString SortState::takeOrder()
{
    if (m_oneTimeOrder.isEmpty())
        return m_defaultOrder;
    return std::exchange(m_oneTimeOrder, QString());
}

} // namespace bq
