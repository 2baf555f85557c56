/*
 * Builds the Hungarian status and result texts of the listing and sold-item downloads, some of
 * them from the message table's suffixes.
 */
#include "download/DownloadTexts.h"

#include "core/MessageTable.h"
#include "core/TextHelpers.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

// How many product codes the store-failure text lists one by one before counting the rest.
constexpr qsizetype NamedCodes = 20;

} // namespace

QString ListingProgressText(int calls, qint32 total)
{
    // Calls and total are joined with a backslash: 3 calls of 10 give "3\10 letöltve".
    return QString::number(calls) + u'\\' + QString::number(total) + u" letöltve"_s;
}

QString ListingBreakOffText(qint32 cursor)
{
    return QString::number(cursor) + Messages().downloadInterruptedSuffix;
}

QString ListingStoreFailedText(const QList<qint32>& productCodes, const QString& reason)
{
    QStringList named;
    for (qsizetype i = 0; i < productCodes.size() && i < NamedCodes; ++i)
        named.append(QString::number(productCodes.at(i)));
    QString codes = named.join(u", "_s);
    // With 25 codes, the first 20 are listed and " és még 5" follows, with 5 written as
    // GroupedDigits writes it.
    if (productCodes.size() > NamedCodes)
        codes += u" és még %1"_s.arg(GroupedDigits(productCodes.size() - NamedCodes));
    QString text
        = u"%1 letöltött aukciót nem sikerült az adatbázisba menteni, ezek kimaradtak.\r\nTermékkódok: %2"_s.arg(
            GroupedDigits(productCodes.size()), codes);
    // The reason line is added only when a reason is given.
    if (!reason.isEmpty())
        text += u"\r\nAz ok: "_s + reason;
    return text;
}

QString ListingDownloadSummary(int stored, int skipped, qsizetype failed)
{
    return u"Letöltve: %1, már megvolt: %2, sikertelen: %3"_s.arg(GroupedDigits(stored), GroupedDigits(skipped),
                                                                  GroupedDigits(failed));
}

QString SoldDownloadDoneText(int stored)
{
    return QString::number(stored) + Messages().soldDownloadDoneSuffix;
}

QString SoldDownloadBrokenOffText(const QString& reason, int stored)
{
    return u"Az eladott termékek letöltése megszakadt: %1\r\nEddig %2 db új tétel került tárolásra; a következő "
           "letöltés a kimaradtakat is lekéri."_s.arg(reason, GroupedDigits(stored));
}

} // namespace bq
