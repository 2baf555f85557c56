/*
 * Picks the password digest the price-comparison download sends. It uses the stored setting when
 * it reads as 32 hex digits, and otherwise the MD5 of the built-in default password.
 */
#include "download/PriceComparisonAccess.h"

#include "core/SettingsFile.h"
#include "core/TextHelpers.h"

#include <algorithm>

namespace bq {

QString PriceComparisonPasswordDigest(const SettingsFile& settings)
{
    // Trimming and lowering first lets an upper-case or padded digest pass. A setting of 31
    // digits, or one with a letter past f, falls back to the default.
    const QString stored = settings.ReadSetting(QStringLiteral("PRICOROPS")).trimmed().toLower();
    const bool isDigest = stored.size() == 32 && std::all_of(stored.begin(), stored.end(), [](QChar c) {
                              return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
                          });
    if (isDigest)
        return stored;
    return Md5Hex(QByteArray(DefaultPriceComparisonPassword.data(), DefaultPriceComparisonPassword.size()));
}

} // namespace bq
