#pragma once

#include "refdata/ReferenceLists.h"
#include "refdata/SelectedPropertyList.h"

#include <QStringList>

// Small builders of reference lists and a readable form of collected property values.
namespace propertyfixtures {

inline bq::CategoryEntry category(qint32 id, QList<qint32> propertyIds)
{
    bq::CategoryEntry entry;
    entry.id = id;
    entry.kind = u'b';
    entry.hasProperties = propertyIds.isEmpty() ? 0 : 1;
    entry.propertyIds = std::move(propertyIds);
    return entry;
}

inline QString describe(const bq::SelectedPropertyList& pairs)
{
    QStringList parts;
    for (const bq::SelectedProperty& pair : pairs)
        parts.append(QString::number(pair.propertyId) + u'=' + pair.value);
    return parts.join(QStringLiteral(" | "));
}

} // namespace propertyfixtures
