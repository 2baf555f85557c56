/*
 * Formats and parses dates and times with fixed patterns, independent of the system locale, so a
 * text written on one machine reads back the same on another.
 */
#include "core/DateTimeText.h"

using namespace Qt::StringLiterals;

namespace bq {

namespace {
const auto kDateFormat = u"yyyy. MM. dd."_s;
const auto kTimeFormat = u"H:mm:ss"_s;
} // namespace

QString FormatDateText(const QDate& value)
{
    return value.toString(kDateFormat);
}

QString FormatDateTimeText(const QDateTime& value)
{
    return value.date().toString(kDateFormat) + u' ' + value.time().toString(kTimeFormat);
}

QString FormatDateTimeTextDropMidnight(const QDateTime& value)
{
    // Only an exact midnight drops the time; one second past keeps it.
    if (value.time() == QTime(0, 0))
        return FormatDateText(value.date());
    return FormatDateTimeText(value);
}

std::optional<QDateTime> ParseDateTimeText(const QString& text)
{
    const QString trimmed = text.trimmed();
    // The date-only form is tried first and read as midnight, the inverse of the drop above; a
    // text with a time fails it and falls to the combined pattern.
    const QDate dateOnly = QDate::fromString(trimmed, kDateFormat);
    if (dateOnly.isValid())
        return QDateTime(dateOnly, QTime(0, 0));
    const QDateTime both = QDateTime::fromString(trimmed, kDateFormat + u' ' + kTimeFormat);
    if (both.isValid())
        return both;
    return std::nullopt;
}

} // namespace bq
