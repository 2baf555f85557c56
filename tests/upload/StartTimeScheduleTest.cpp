/*
 * Tests StartTimeSchedule, which turns a listing's stored start time into the value sent with it.
 * An empty or "0" start time gets a staggered offset in seconds that grows by the stagger minutes
 * times 60 for each such listing. A readable date gives the Unix time of that local date and time
 * in the schedule's time zone. An unreadable one gives an empty optional.
 */
#include "upload/StartTimeSchedule.h"

#include <gtest/gtest.h>

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace {

// Asks for `count` listings without a start time in a row. An empty result shows up as "?" so that
// it fails visibly in the compared list.
QStringList startValues(bq::StartTimeSchedule& schedule, int count)
{
    QStringList values;
    for (int i = 0; i < count; ++i)
        values.append(schedule.startValue(QString()).value_or(u"?"_s));
    return values;
}

TEST(StartTimeScheduleTest, ListingsWithoutStartTimeAreStaggered)
{
    bq::StartTimeSchedule tenMinutes(10);
    // With 10 minutes the step is 600 seconds: the fifth listing gets 4 × 600 = 2400.
    EXPECT_EQ(startValues(tenMinutes, 5), (QStringList{u"0"_s, u"600"_s, u"1200"_s, u"1800"_s, u"2400"_s}));

    bq::StartTimeSchedule atOnce(0);
    EXPECT_EQ(startValues(atOnce, 3), (QStringList{u"0"_s, u"0"_s, u"0"_s}));

    // "0" is "starts on upload" as well, and counts like an empty start time.
    bq::StartTimeSchedule oneMinute(1);
    // "0" takes the first slot, offset 0, and the empty text takes the second, 60 seconds, so both
    // are counted.
    EXPECT_EQ(oneMinute.startValue(u"0"_s), u"0"_s);
    EXPECT_EQ(oneMinute.startValue(u""_s), u"60"_s);
    EXPECT_EQ(oneMinute.unscheduledCount(), 2);
}

TEST(StartTimeScheduleTest, PastTwentyOneDaysTheStepGrowsAndTheCountRestarts)
{
    bq::StartTimeSchedule fiveMinutes(5);
    // 6048 steps of 300 seconds reach 6047 × 300 = 1814100 seconds. The next slot would be exactly
    // 21 days, so the count restarts at 0 and the stagger grows from 5 to 7 minutes, making the
    // next value 420.
    for (int i = 1; i <= 6048; ++i)
        ASSERT_EQ(fiveMinutes.startValue(QString()), QString::number(qint64(i - 1) * 300));
    EXPECT_EQ(fiveMinutes.startValue(QString()), u"0"_s);
    EXPECT_EQ(fiveMinutes.staggerMinutes(), 7);
    EXPECT_EQ(fiveMinutes.startValue(QString()), u"420"_s);
}

TEST(StartTimeScheduleTest, StartTimesAreTheUnixTimeOfThatLocalDateAndTime)
{
    struct Case {
        const char* zone;
        const char* stored;
        const char* utc; // the expected instant
    };
    // In 2030, 31 March and 27 October are the last Sundays of those months. A 10:00 time on 31
    // March falls after the spring change (UTC+2), and on 27 October after the return to winter
    // time (UTC+1). A date without a time means local midnight.
    const Case cases[] = {
        {"UTC+02:00", "2030. 06. 10. 10:00:00", "2030-06-10T08:00:00Z"},
        // Budapest: winter time the day before the change, summer time on the day itself.
        {"Europe/Budapest", "2030. 03. 30. 10:00:00", "2030-03-30T09:00:00Z"},
        {"Europe/Budapest", "2030. 03. 31. 10:00:00", "2030-03-31T08:00:00Z"},
        {"Europe/Budapest", "2030. 10. 27. 10:00:00", "2030-10-27T09:00:00Z"},
        {"Asia/Kolkata", "2030. 01. 01. 10:00:00", "2030-01-01T04:30:00Z"},
        {"Europe/Budapest", "2030. 01. 01.", "2029-12-31T23:00:00Z"},
    };
    for (const Case& c : cases) {
        const QTimeZone zone(c.zone);
        ASSERT_TRUE(zone.isValid()) << c.zone;
        bq::StartTimeSchedule schedule(10, zone);
        const QDateTime expected = QDateTime::fromString(QString::fromLatin1(c.utc), Qt::ISODate);
        EXPECT_EQ(schedule.startValue(QString::fromLatin1(c.stored)), QString::number(expected.toSecsSinceEpoch()))
            << c.zone << ' ' << c.stored;
        // A fresh schedule is built for each case, so the count reflects this one timed listing
        // only.
        EXPECT_EQ(schedule.unscheduledCount(), 0) << "a timed listing does not count as unscheduled";
    }
}

TEST(StartTimeScheduleTest, AnUnreadableStartTimeGivesNothing)
{
    bq::StartTimeSchedule schedule(5);
    // A month of 13 and a dash-separated form are both rejected; only the "yyyy. MM. dd." form
    // with an optional time is read.
    for (const QString& text : {u"holnap"_s, u"2030. 13. 01. 10:00:00"_s, u"2030-01-01 10:00"_s})
        EXPECT_FALSE(schedule.startValue(text).has_value()) << text.toStdString();
    // Rejected texts take no slot, so the first empty start time afterwards still gets 0.
    EXPECT_EQ(schedule.startValue(QString()), u"0"_s);
}

} // namespace
