/*
 * Turns the settings into start-up choices: the correction flag and the interval are read as
 * numbers with defaults, and both refresh flags stay true unless a last-check time is stored and
 * parses.
 */
#include "core/StartupChoices.h"

#include "core/DateTimeText.h"
#include "core/SettingsFile.h"
#include "core/TextHelpers.h"

using namespace Qt::StringLiterals;

namespace bq {

StartupChoices ReadStartupChoices(const SettingsFile& settings, const QDateTime& now)
{
    StartupChoices choices;
    // A missing or non-numeric GOC counts as 1; only a stored 0 turns the correction off.
    choices.onlineCorrection = settings.ReadNumber(u"GOC"_s, 1) != 0;
    choices.refreshIntervalDays = settings.ReadNumber(u"GUI"_s, 0);

    const QString lastCheck = settings.ReadSetting(u"LSD"_s);
    if (lastCheck.isEmpty())
        return choices;
    // The stored time is Base64 of the 8-bit text; one that does not parse leaves both refreshes
    // due.
    const std::optional<QDateTime> checked = ParseDateTimeText(DecodeBase64Text(lastCheck));
    if (!checked)
        return choices;
    const qint64 interval = choices.refreshIntervalDays;
    choices.refreshCategoriesDue = now.addDays(-interval) > *checked;
    // With a 2-day interval at 15:00 on day 10, categories are due if the last check was before
    // 15:00 on day 8, countries and regions if it was before 00:00 on day 8.
    choices.checkCountriesRegionsDue = QDateTime(now.date(), QTime(0, 0)).addDays(-interval) > *checked;
    return choices;
}

} // namespace bq
