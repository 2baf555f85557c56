#pragma once

#include <QString>

namespace bq {

// The hardware address of the first network adapter that is not a loopback, as six upper-case
// hexadecimal pairs joined by "-" (17 characters), or "mac not found".
QString AdapterAddressText();

// Formats a hardware address given as pairs joined by ":" or "-"; "mac not found" when it is
// not six pairs.
QString FormatAdapterAddress(const QString& hardwareAddress);

} // namespace bq
