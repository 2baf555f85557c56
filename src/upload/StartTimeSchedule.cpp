#include "upload/StartTimeSchedule.h"

#include "core/DateTimeText.h"
#include "core/ListingCodes.h"

namespace bq {

StartTimeSchedule::StartTimeSchedule(int staggerMinutes, QTimeZone zone)
    : m_staggerMinutes(staggerMinutes), m_zone(std::move(zone))
{
}

QString StartTimeSchedule::nextStaggered()
{
    ++m_unscheduledCount;
    // Past 21 days the step grows by two minutes and the count starts again.
    if (static_cast<qint64>(m_staggerMinutes) * m_unscheduledCount > LongestWaitMinutes) {
        m_staggerMinutes += 2;
        m_unscheduledCount = 1;
    }
    return QString::number(static_cast<qint64>(m_staggerMinutes) * (m_unscheduledCount - 1) * 60);
}

std::optional<QString> StartTimeSchedule::startValue(const QString& stored)
{
    const QString text = stored.trimmed();
    if (text.isEmpty() || text == StartAtUpload)
        return nextStaggered();
    const std::optional<QDateTime> local = ParseDateTimeText(text);
    if (!local || !local->isValid())
        return std::nullopt;
    // The zone's own rules for that date: summer time and offsets that are not whole hours.
    const QDateTime start(local->date(), local->time(), m_zone);
    if (!start.isValid())
        return std::nullopt;
    return QString::number(start.toSecsSinceEpoch());
}

} // namespace bq
