#pragma once

#include "core/Result.h"
#include "refdata/ReferenceLists.h"
#include "refdata/SelectedPropertyList.h"

#include <QSqlDatabase>
#include <QString>

namespace bq {

// The category-specific values of listings in the table `CatSpecProp` of a listings database:
// one row per filled property, `product_id` the listing's `ID`.
class CategoryPropertyStore final {
public:
    explicit CategoryPropertyStore(QSqlDatabase database);

    // Replaces the listing's rows by `pairs` (no pairs: no rows). All or nothing: on a failure
    // the listing keeps its earlier rows.
    Status SaveCSPDB(qint64 productId, const SelectedPropertyList& pairs) const;

    // The listing's rows in stored order; no pairs for a listing id of 0 or below.
    Result<SelectedPropertyList> GetCspFromTable(qint64 productId) const;

    // The text form of the listing's stored rows.
    Result<QString> CSPTextOfListing(qint64 productId) const;

    // Stores for the listing the pairs of the text form `pendingText` that belong to the
    // category with `categoryId`; the listing's earlier rows go even when no pair is kept.
    Status CheckSaveCSP(const ReferenceLists& lists, qint64 productId, qint32 categoryId,
                        const QString& pendingText) const;

private:
    QSqlDatabase m_database;
};

} // namespace bq
