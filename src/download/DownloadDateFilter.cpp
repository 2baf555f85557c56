/*
 * Counts the seconds from the epoch to the day's midnight in UTC; 1970-01-02 gives 86400.
 */
#include "download/DownloadDateFilter.h"

#include <QDateTime>
#include <QTimeZone>

namespace bq {

QString DateFilterText(const QDate& day)
{
    return QString::number(QDateTime(day, QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch());
}

} // namespace bq
