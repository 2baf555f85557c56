#pragma once

#include <QList>
#include <QString>

namespace bq {

// The texts the downloads show and print.

// The progress line of the listing download: "3\120 letöltve".
QString ListingProgressText(int calls, qint32 total);
// The break-off message: the cursor followed by the message table's text.
QString ListingBreakOffText(qint32 cursor);
// The listings that were received but could not be stored, by product code (the first twenty
// named, the rest counted).
QString ListingStoreFailedText(const QList<qint32>& productCodes, const QString& reason);
// The last line of the command line's listing download.
QString ListingDownloadSummary(int stored, int skipped, qsizetype failed);

// "12 db aukció letöltése sikerrel befejeződött".
QString SoldDownloadDoneText(int stored);
// A sold-items download that broke off: why, and how many items it stored.
QString SoldDownloadBrokenOffText(const QString& reason, int stored);

} // namespace bq
