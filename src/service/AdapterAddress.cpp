/*
 * Finds and normalises a network adapter's hardware address. The constant "mac not found" stands
 * for both an unusable address and no usable adapter.
 */
#include "service/AdapterAddress.h"

#include <QNetworkInterface>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace bq {

namespace {
const auto kNotFound = u"mac not found"_s;
}

QString FormatAdapterAddress(const QString& hardwareAddress)
{
    // Separators may be mixed. Example: "aa:bb-cc:dd:ee:ff" becomes "AA-BB-CC-DD-EE-FF".
    static const QRegularExpression sixPairs(u"^[0-9A-Fa-f]{2}([:-][0-9A-Fa-f]{2}){5}$"_s);
    if (!sixPairs.match(hardwareAddress).hasMatch())
        return kNotFound;
    QString text = hardwareAddress.toUpper();
    text.replace(u':', u'-');
    return text;
}

QString AdapterAddressText()
{
    for (const QNetworkInterface& adapter : QNetworkInterface::allInterfaces()) {
        if (adapter.flags().testFlag(QNetworkInterface::IsLoopBack))
            continue;
        const QString formatted = FormatAdapterAddress(adapter.hardwareAddress());
        // Adapters with an empty or malformed address are skipped; the first usable one in
        // allInterfaces order wins.
        if (formatted != kNotFound)
            return formatted;
    }
    return kNotFound;
}

} // namespace bq
