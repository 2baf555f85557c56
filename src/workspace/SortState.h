#pragma once

#include <QString>

namespace bq {

// The order of the listing lists: a default order changed by clicking a column title, and a
// one-time order used by the next list query only.
class SortState final {
public:
    enum class Click {
        MistakeOnce, // the fault column: the waiting list is sorted by fault text once
        Sorted,      // the default order changed; every list must be queried again
    };

    // A title click on the column of `field`.
    Click clickTitle(const QString& field);

    // The order clause of the next list query; a pending one-time order is used up.
    QString takeOrder();

    const QString& defaultOrder() const { return m_defaultOrder; }
    const QString& oneTimeOrder() const { return m_oneTimeOrder; }
    const QString& lastField() const { return m_lastField; }
    const QString& direction() const { return m_direction; }
    // The field whose title is shown bold; empty before the first sort.
    const QString& boldField() const { return m_boldField; }

private:
    QString m_lastField;
    QString m_direction; // empty at start, then " ASC" or " DESC"
    QString m_defaultOrder = QStringLiteral("ProductName");
    QString m_oneTimeOrder;
    QString m_boldField;
};

} // namespace bq
