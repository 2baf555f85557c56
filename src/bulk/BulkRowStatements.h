#pragma once

#include "bulk/BulkFieldRow.h"
#include "core/Result.h"

#include <QSqlDatabase>

namespace bq {

struct BulkField;
class BulkFieldTable;
class ReferenceLists;

// Checks a field row's values before anything changes: the message of the first wrong one. A row
// without a field is right (it changes nothing).
Status CheckBulkFieldRow(const BulkFieldTable& fields, const BulkFieldRow& row, const ReferenceLists& lists);

// Runs the statements of checked field rows on single listings. The statements keep the meaning
// the field kinds give them; their values are bound. Holds the step index of the start-time
// scheduling, which moves on with every listing a scheduling row changes.
class BulkRowStatements final {
public:
    BulkRowStatements(QSqlDatabase database, const BulkFieldTable& fields);

    Status apply(qint64 listingId, const BulkFieldRow& row);

private:
    Status arithmetic(qint64 id, const BulkField& field, const BulkFieldRow& row) const;
    Status number(qint64 id, const BulkField& field, const BulkFieldRow& row) const;
    Status start(qint64 id, const BulkField& field, const BulkFieldRow& row) const;
    Status place(qint64 id, const BulkFieldRow& row) const;
    Status code(qint64 id, const BulkField& field, const BulkFieldRow& row) const;
    Status text(qint64 id, const BulkField& field, const BulkFieldRow& row) const;
    Status bestOffer(qint64 id, const BulkFieldRow& row) const;
    Status schedule(qint64 id, const BulkField& field, const BulkFieldRow& row);
    Status findReplace(qint64 id, const BulkField& field, const BulkFieldRow& row) const;

    QSqlDatabase m_database;
    const BulkFieldTable& m_fields;
    int m_staggerIndex = 0;
};

} // namespace bq
