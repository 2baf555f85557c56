#pragma once

#include "core/Result.h"

namespace bq {

class SettingsFile;

// The settings window's values: the refresh interval (0, 1, 7 or 30 days) and the online
// correction of the description.
struct RefreshSettings {
    int intervalDays = 0;
    bool onlineCorrection = true;

    // Position of the interval in the window's drop-down, -1 for a value it does not offer.
    static int PositionOfInterval(int days);
    static int IntervalAtPosition(int position);

    static RefreshSettings Read(const SettingsFile& settings);
    // Writes GUI (when `intervalPosition` is one of the four) and GOC.
    static Status Write(SettingsFile& settings, int intervalPosition, bool onlineCorrection);
};

} // namespace bq
