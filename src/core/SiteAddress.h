#pragma once

#include <QString>

namespace bq {

class SettingsFile;

// The marketplace website (scheme, host and port) used in the addresses the texts show.
// Kept in the settings file; the default is the local substitute service.
inline constexpr auto SiteUrlKey = "SITEURL";
inline constexpr auto DefaultSiteUrl = "http://127.0.0.1:8765";

QString SiteBaseUrl(const SettingsFile& settings);

// The marketplace's picture host, which the listing preview names in its picture addresses.
// Kept in the settings file; the default is the marketplace website.
inline constexpr auto ImageUrlKey = "IMAGEURL";

QString ImageBaseUrl(const SettingsFile& settings);

} // namespace bq
