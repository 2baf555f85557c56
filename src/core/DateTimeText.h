#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace bq {

// Dates and times as a Hungarian desktop writes them, the same on every machine:
// short date "yyyy. MM. dd.", long time "H:mm:ss", joined by one blank.
QString FormatDateTimeText(const QDateTime& value);
// As above, without the time part when it is exactly midnight.
QString FormatDateTimeTextDropMidnight(const QDateTime& value);
QString FormatDateText(const QDate& value);
// Reads the form above; the time part may be absent (midnight).
std::optional<QDateTime> ParseDateTimeText(const QString& text);

} // namespace bq
