#pragma once

#include <QDateTime>

namespace bq {

class SettingsFile;

// What the settings decide at start-up: the online description correction, the reference-data
// refresh interval and whether the two kinds of refresh are due.
struct StartupChoices {
    bool onlineCorrection = true;
    int refreshIntervalDays = 0;
    bool refreshCategoriesDue = true;     // now - interval lies after the last check
    bool checkCountriesRegionsDue = true; // today 00:00 - interval lies after the last check
};

StartupChoices ReadStartupChoices(const SettingsFile& settings, const QDateTime& now);

} // namespace bq
