#pragma once

#include "core/Result.h"

#include <QSqlDatabase>

namespace bq {

struct DownloadedListing;

// Writes downloaded listings into the listings database.
class DownloadedListingStore final {
public:
    explicit DownloadedListingStore(QSqlDatabase database);

    // Whether a row with this marketplace product code is already there.
    Result<bool> contains(qint32 productId) const;
    // Inserts the row with its pictures and its `CatSpecProp` rows in one transaction: a failure
    // stores nothing of it. Returns the new row's ID.
    Result<qint64> store(const DownloadedListing& listing) const;

private:
    QSqlDatabase m_database;
};

} // namespace bq
