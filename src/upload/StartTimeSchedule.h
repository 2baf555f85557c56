#pragma once

#include <QString>
#include <QTimeZone>

#include <optional>

namespace bq {

// The start values of one upload run. A listing without a start time of its own starts a
// stagger step after the previous such listing (seconds after the upload); a listing with one
// starts at the Unix time of that local date and time.
class StartTimeSchedule final {
public:
    // The longest a listing may wait for its start: 21 days in minutes.
    static constexpr int LongestWaitMinutes = 30240;

    // `staggerMinutes`: 0, 1, 5, 10 or 30. `zone`: the time zone the stored times are in.
    explicit StartTimeSchedule(int staggerMinutes, QTimeZone zone = QTimeZone::systemTimeZone());

    // `product_start_date` for a listing whose stored start time is `stored`; nothing when the
    // stored text is not a date and time (the listing is then not sent).
    std::optional<QString> startValue(const QString& stored);

    int staggerMinutes() const { return m_staggerMinutes; }
    int unscheduledCount() const { return m_unscheduledCount; }

private:
    QString nextStaggered();

    int m_staggerMinutes;
    int m_unscheduledCount = 0;
    QTimeZone m_zone;
};

} // namespace bq
