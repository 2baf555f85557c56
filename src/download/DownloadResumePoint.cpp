#include "download/DownloadResumePoint.h"

#include "core/SettingsFile.h"
#include "core/TextHelpers.h"

namespace bq {

namespace {

constexpr qint32 ExpiredListingsOnly = 16;

// A stored number made of digits alone (at most nine, so that it fits the cursor), else 0.
qint32 StoredNumber(const QString& text)
{
    if (text.isEmpty() || text.size() > 9 || !IsDigitsOnly(text))
        return 0;
    return text.toInt();
}

} // namespace

DownloadResumePoint::DownloadResumePoint(SettingsFile& settings, QString userName)
    : m_settings(settings), m_userName(std::move(userName))
{
}

qint32 DownloadResumePoint::cursor() const
{
    const qint32 stored = StoredNumber(m_settings.ReadSetting(cursorKey()));
    return stored > 1 ? stored : 1;
}

qint32 DownloadResumePoint::mask() const
{
    const qint32 stored = StoredNumber(m_settings.ReadSetting(maskKey()));
    return stored > 0 ? stored : ExpiredListingsOnly;
}

// A resume point that could not be written only costs a longer next run: listings already
// present are skipped by their product code, so nothing is doubled or lost.
void DownloadResumePoint::clear()
{
    static_cast<void>(m_settings.WriteSetting(cursorKey(), QStringLiteral("0")));
}

void DownloadResumePoint::save(qint32 cursor, qint32 mask)
{
    static_cast<void>(m_settings.WriteSetting(maskKey(), QString::number(mask)));
    static_cast<void>(m_settings.WriteSetting(cursorKey(), QString::number(cursor)));
}

} // namespace bq
