#pragma once

#include <QString>

namespace bq {

class SettingsFile;

// The marketplace website (scheme, host and port) used in the addresses the texts show.
// Kept in the settings file; the default is the local substitute service.
inline constexpr auto SiteUrlKey = "SITEURL";
inline constexpr auto DefaultSiteUrl = "http://127.0.0.1:8765";

QString SiteBaseUrl(const SettingsFile& settings);

} // namespace bq
