/*
 * Maps the refresh interval between days and its drop-down position through the fixed table {0, 1,
 * 7, 30}. It reads and writes the two settings through SettingsFile.
 */
#include "refdata/RefreshSettings.h"

#include "core/SettingsFile.h"

#include <array>

using namespace Qt::StringLiterals;

namespace bq {

namespace {
constexpr std::array<int, 4> kIntervals = {0, 1, 7, 30};
}

// Example: 7 days gives position 2; 14 is not in the table and gives -1.
int RefreshSettings::PositionOfInterval(int days)
{
    for (int i = 0; i < static_cast<int>(kIntervals.size()); ++i) {
        if (kIntervals[static_cast<size_t>(i)] == days)
            return i;
    }
    return -1;
}

int RefreshSettings::IntervalAtPosition(int position)
{
    if (position < 0 || position >= static_cast<int>(kIntervals.size()))
        return -1;
    return kIntervals[static_cast<size_t>(position)];
}

RefreshSettings RefreshSettings::Read(const SettingsFile& settings)
{
    // GOC counts as on for any stored number other than 0, and is on when it is absent.
    return {settings.ReadNumber(u"GUI"_s, 0), settings.ReadNumber(u"GOC"_s, 1) != 0};
}

Status RefreshSettings::Write(SettingsFile& settings, int intervalPosition, bool onlineCorrection)
{
    const int days = IntervalAtPosition(intervalPosition);
    // A position outside 0..3 skips GUI but still writes GOC. A failed GUI write returns at once,
    // so GOC is not written.
    if (days >= 0) {
        if (Status written = settings.WriteSetting(u"GUI"_s, QString::number(days)); !written)
            return written;
    }
    return settings.WriteSetting(u"GOC"_s, onlineCorrection ? u"1"_s : u"0"_s);
}

} // namespace bq
