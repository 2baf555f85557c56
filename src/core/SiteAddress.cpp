/*
 * Builds the site and picture base addresses from the settings, falling back to the defaults and
 * stripping trailing slashes so neither address ends with "/".
 */
#include "core/SiteAddress.h"

#include "core/SettingsFile.h"

namespace bq {

QString SiteBaseUrl(const SettingsFile& settings)
{
    QString url = settings.ReadSetting(QString::fromLatin1(SiteUrlKey));
    if (url.isEmpty())
        url = QString::fromLatin1(DefaultSiteUrl);
    while (url.endsWith(u'/'))
        url.chop(1);
    return url;
}

QString ImageBaseUrl(const SettingsFile& settings)
{
    QString url = settings.ReadSetting(QString::fromLatin1(ImageUrlKey));
    // The fallback already comes without trailing slashes from SiteBaseUrl.
    if (url.isEmpty())
        return SiteBaseUrl(settings);
    while (url.endsWith(u'/'))
        url.chop(1);
    return url;
}

} // namespace bq
