#pragma once

#include "core/Result.h"
#include "service/WireTypes.h"

#include <QString>

#include <optional>

class QSqlDatabase;

namespace bq {

// One listing as the upload sends it: the product made from its row, its pictures and its
// category-specific values, with the start time still in its stored form.
struct UploadListing {
    qint64 id = 0;
    QString state;     // `Uploaded`
    QString startTime; // `ProductBidstartDate` as stored; empty or "0": starts on upload
    marlioproduct product;
};

// Reads the listing `id` and maps it to the product the marketplace takes: the subtitle only
// with the subtitle feature, the best-offer percent only with the best-offer feature, a Dutch
// auction's minimum raised to its start price, the non-empty pictures with their slot numbers
// (no gaps), the property rows. Nothing when the listing no longer exists.
Result<std::optional<UploadListing>> ReadUploadListing(const QSqlDatabase& db, qint64 id);

} // namespace bq
