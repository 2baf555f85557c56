#pragma once

#include "core/Result.h"
#include "core/SqliteWriteStatement.h"
#include "refdata/SelectedPropertyList.h"

#include <QSqlDatabase>

namespace bq {

// Replaces the category-specific rows (table `CatSpecProp`) of one listing after another with
// statements prepared once, for work on many listings inside one transaction of the caller.
class CategoryPropertyRowsWriter final {
public:
    explicit CategoryPropertyRowsWriter(const QSqlDatabase& database);

    // Replaces the listing's rows by `pairs` (no pairs: no rows). Not all or nothing by itself:
    // the caller's transaction or savepoint undoes a half replacement.
    Status replace(qint64 productId, const SelectedPropertyList& pairs);

private:
    SqliteWriteStatement m_remove;
    SqliteWriteStatement m_insert;
};

} // namespace bq
