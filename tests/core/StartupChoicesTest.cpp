/*
 * Checks how ReadStartupChoices turns the GUI, LSD and GOC settings and a given current time into
 * three results: the refresh interval, the due marks for categories and countries, and the
 * online-correction switch. It also checks how the date-time text kept in LSD is written and
 * parsed. LSD holds that text Base64-encoded.
 */
#include "core/StartupChoices.h"
#include "core/DateTimeText.h"
#include "core/SettingsFile.h"
#include "core/TextHelpers.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

TEST(StartupChoicesTest, DueMarksFollowTheIntervalAndTheLastCheck)
{
    // A fixed now puts every stamp in the table at an exact distance back: 10:00 the same day is
    // one hour, and 23:00 the day before is twelve hours.
    const QDateTime now(QDate(2030, 3, 10), QTime(11, 0));
    // With interval 1, 10:00 yesterday is 25 hours back and makes categories due, while 12:00
    // yesterday is 23 hours and does not. With 30 days, 18 days back is not yet due. A stamp that
    // does not parse makes both due.
    const struct {
        const char* gui;
        QString lastCheck; // empty: no LSD
        bool categoriesDue;
        bool countriesDue;
        int interval;
    } cases[] = {
        {"", u""_s, true, true, 0},
        {"7x", u"2030. 03. 10. 10:00:00"_s, true, false, 0}, // letters count as 0
        {"0", u"2030. 03. 10. 10:00:00"_s, true, false, 0},  // every start, but countries once a day
        {"0", u"2030. 03. 09. 23:00:00"_s, true, true, 0},
        {"1", u"2030. 03. 09. 10:00:00"_s, true, false, 1}, // yesterday 10:00, today 11:00
        {"1", u"2030. 03. 09. 12:00:00"_s, false, false, 1},
        {"7", u"2030. 03. 02."_s, true, true, 7}, // a midnight stamp has no time part
        {"30", u"2030. 02. 20. 10:00:00"_s, false, false, 30},
        {"1", u"nem dátum"_s, true, true, 1},
    };
    // A fresh folder per case keeps one case's settings out of the next.
    for (const auto& c : cases) {
        QTemporaryDir dir;
        bq::SettingsFile settings(dir.filePath(u"defaults.ini"_s));
        // An empty gui leaves GUI unwritten rather than writing an empty value.
        if (qstrlen(c.gui) > 0) {
            EXPECT_TRUE(settings.WriteSetting(u"GUI"_s, QString::fromLatin1(c.gui)).ok());
        }
        if (!c.lastCheck.isEmpty()) {
            // The last check is kept Base64-encoded through the code page, not as plain text.
            EXPECT_TRUE(settings.WriteSetting(u"LSD"_s, bq::EncodeBase64Text(c.lastCheck)).ok());
        }
        const bq::StartupChoices choices = bq::ReadStartupChoices(settings, now);
        EXPECT_EQ(choices.refreshIntervalDays, c.interval) << c.gui;
        EXPECT_EQ(choices.refreshCategoriesDue, c.categoriesDue) << c.gui << " " << c.lastCheck.toStdString();
        EXPECT_EQ(choices.checkCountriesRegionsDue, c.countriesDue) << c.gui << " " << c.lastCheck.toStdString();
    }
}

TEST(StartupChoicesTest, OnlineCorrectionIsOnUnlessANumberEqualToZero)
{
    QTemporaryDir dir;
    bq::SettingsFile settings(dir.filePath(u"defaults.ini"_s));
    const QDateTime now = QDateTime::currentDateTime();
    EXPECT_TRUE(bq::ReadStartupChoices(settings, now).onlineCorrection);
    // "0" turns the correction off, but "ki" is not a number, so it stays on as if nothing were
    // written.
    EXPECT_TRUE(settings.WriteSetting(u"GOC"_s, u"0"_s).ok());
    EXPECT_FALSE(bq::ReadStartupChoices(settings, now).onlineCorrection);
    EXPECT_TRUE(settings.WriteSetting(u"GOC"_s, u"ki"_s).ok());
    EXPECT_TRUE(bq::ReadStartupChoices(settings, now).onlineCorrection);
}

TEST(DateTimeTextTest, WritesAndReadsTheHungarianForm)
{
    const QDateTime value(QDate(2030, 1, 1), QTime(9, 5, 7));
    // The hour is written without a leading zero, and the second formatter drops a midnight time
    // altogether.
    EXPECT_EQ(bq::FormatDateTimeText(value), u"2030. 01. 01. 9:05:07"_s);
    EXPECT_EQ(bq::FormatDateTimeTextDropMidnight(QDateTime(QDate(2030, 1, 1), QTime(0, 0))), u"2030. 01. 01."_s);
    EXPECT_EQ(*bq::ParseDateTimeText(u"2030. 01. 01. 9:05:07"_s), value);
    // Parsing also takes a two-digit hour, while a dash-separated form is refused.
    EXPECT_EQ(*bq::ParseDateTimeText(u"2030. 01. 01. 10:00:00"_s), QDateTime(QDate(2030, 1, 1), QTime(10, 0)));
    EXPECT_FALSE(bq::ParseDateTimeText(u"2030-01-01 10:00"_s).has_value());
}

} // namespace
