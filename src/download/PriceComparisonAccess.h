#pragma once

#include <QString>

namespace bq {

class SettingsFile;

// The price-comparison download signs in with the seller's user code and a password of its own
// service. The password's digest is the setting "PRICOROPS" (MD5, 32 lower-case hexadecimal
// digits); without one the service's published default is used.
QString PriceComparisonPasswordDigest(const SettingsFile& settings);

// The password of the price-comparison service whose digest stands in for a missing setting.
inline constexpr QLatin1StringView DefaultPriceComparisonPassword{"pricoro-arfigyelo"};

} // namespace bq
