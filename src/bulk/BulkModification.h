#pragma once

#include "bulk/BulkFieldRow.h"
#include "core/Result.h"
#include "refdata/SelectedPropertyList.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

namespace bq {

class BulkFieldTable;
class ReferenceLists;
class UserInteraction;

// How the description page changes a listing's description.
enum class DescriptionChange { None, Prepend, Append, Replace };

// The bulk modification of the selected listings, one page at a time. Each call checks its
// values first and then changes every listing in one transaction: all change, or none does and
// the error says what failed. Every value reaches the database bound, never as SQL text.
// Returns the number of listings changed.
class BulkModification final {
public:
    BulkModification(QSqlDatabase database, const BulkFieldTable& fields, const ReferenceLists& lists);

    // Reports progress per listing while it runs.
    void setProgress(UserInteraction* ui) { m_progress = ui; }

    // The field rows, in row order, on each listing in order. Rows without a field and rows
    // whose list has nothing chosen change nothing.
    Result<int> ApplyFields(const QList<qint64>& ids, const QList<BulkFieldRow>& rows) const;

    // The category, which must be one a listing can take; with `properties` the listings'
    // category-specific values are replaced by them.
    Result<int> ApplyCategory(const QList<qint64>& ids, qint32 categoryId,
                              const std::optional<SelectedPropertyList>& properties) const;

    // The highlight bits and the product flags of the highlights page; a group not given is left
    // alone. The bits that have no box on the page keep their values.
    Result<int> ApplyHighlights(const QList<qint64>& ids, std::optional<qint32> features,
                                std::optional<qint32> flags) const;

    Result<int> ApplyDescription(const QList<qint64>& ids, DescriptionChange change, const QString& markup) const;

    // The check of the field rows alone: the message of the first wrong value.
    Status CheckRows(const QList<BulkFieldRow>& rows) const;

private:
    template <typename Step> Result<int> eachListing(const QList<qint64>& ids, Step step) const;

    QSqlDatabase m_database;
    const BulkFieldTable& m_fields;
    const ReferenceLists& m_lists;
    UserInteraction* m_progress = nullptr;
};

// The part of an HTML document between its body tags (the whole text when it has none).
QString BodyMarkup(const QString& html);

} // namespace bq
