#pragma once

#include <QLatin1StringView>
#include <QList>
#include <QString>

namespace bq {

// A selection of listing IDs reaches SQL as one bound parameter: a JSON array of the numbers,
// read back by json_each. Statements write `ID IN (SELECT value FROM json_each(?))`, so a
// selection of any size is one parameter and never pasted text.
QString BoundIdList(const QList<qint64>& ids);

inline constexpr QLatin1StringView BoundIdsSelect{"SELECT value FROM json_each(?)"};

} // namespace bq
