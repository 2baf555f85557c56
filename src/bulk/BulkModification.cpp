/*
 * Applies bulk changes to listing rows of the MarlioQor table, whether field rows, a category with
 * its properties, highlight and flag bits, or description markup. Each Apply method validates its
 * input first, then gives eachListing a step to run per listing inside one transaction. The first
 * listing that fails stops the loop, its error is wrapped with that listing's ID, and the
 * transaction is left uncommitted. Progress is reported only when a progress sink is set.
 * BodyMarkup cuts an HTML document down to the contents of its body.
 */
#include "bulk/BulkModification.h"

#include "bulk/BulkChoices.h"
#include "bulk/BulkFieldTable.h"
#include "bulk/BulkRowStatements.h"
#include "core/ListingCodes.h"
#include "core/MessageTable.h"
#include "core/ScopedTransaction.h"
#include "core/UserInteraction.h"
#include "refdata/CategoryPropertyStore.h"
#include "refdata/ReferenceLists.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

// Values are bound by position, and the last value is read as the listing ID for the "no such
// listing" error, so every caller binds the ID last. An update that matches no row counts as a
// failure.
Status exec(const QSqlDatabase& database, const QString& sql, const QVariantList& values)
{
    QSqlQuery query(database);
    if (!query.prepare(sql))
        return Error{query.lastError().text()};
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        return Error{query.lastError().text()};
    if (query.numRowsAffected() < 1)
        return Error{u"Nincs ilyen aukció: "_s + values.last().toString()};
    return {};
}

// Prefixes the step's error with the listing ID and the notice that no listing was changed.
Error failedListing(qint64 id, const Error& error)
{
    return Error{u"A(z) "_s + QString::number(id)
                 + u" azonosítójú aukció módosítása nem sikerült, egyik aukció "
                   "sem változott:\n"_s
                 + error.text};
}

} // namespace

BulkModification::BulkModification(QSqlDatabase database, const BulkFieldTable& fields, const ReferenceLists& lists)
    : m_database(std::move(database)), m_fields(fields), m_lists(lists)
{
}

// `failed` starts as success and takes the first error; the loop runs only while it still holds
// success. Progress has maximum ids.size() and is set to the zero-based position after each step,
// so 3 IDs report 0, 1, 2. An empty ID list commits an empty transaction and returns 0.
template <typename Step> Result<int> BulkModification::eachListing(const QList<qint64>& ids, Step step) const
{
    ScopedTransaction transaction(m_database);
    if (!transaction.started())
        return Error{m_database.lastError().text()};
    if (m_progress)
        m_progress->beginProgress(QString(), int(ids.size()));
    Status failed;
    for (qsizetype position = 0; position < ids.size() && failed; ++position) {
        if (Status done = step(ids.at(position)); !done)
            failed = failedListing(ids.at(position), done.error());
        if (m_progress)
            m_progress->setProgress(int(position));
    }
    if (m_progress)
        m_progress->endProgress();
    if (!failed)
        return failed.error();
    if (!transaction.commit())
        return Error{m_database.lastError().text()};
    return int(ids.size());
}

// Rows are checked in order, and the first failing row's status is returned unchanged.
Status BulkModification::CheckRows(const QList<BulkFieldRow>& rows) const
{
    for (const BulkFieldRow& row : rows) {
        if (Status checked = CheckBulkFieldRow(m_fields, row, m_lists); !checked)
            return checked;
    }
    return {};
}

Result<int> BulkModification::ApplyFields(const QList<qint64>& ids, const QList<BulkFieldRow>& rows) const
{
    // Every row is checked once, before any database work, so an invalid row stops the
    // modification before the transaction starts.
    if (Status checked = CheckRows(rows); !checked)
        return checked.error();
    BulkRowStatements statements(m_database, m_fields);
    return eachListing(ids, [&](qint64 id) -> Status {
        // For each listing the rows are applied in the given order, and the listing's step ends at
        // the first failing row.
        for (const BulkFieldRow& row : rows) {
            if (Status done = statements.apply(id, row); !done)
                return done;
        }
        return {};
    });
}

Result<int> BulkModification::ApplyCategory(const QList<qint64>& ids, qint32 categoryId,
                                            const std::optional<SelectedPropertyList>& properties) const
{
    // A top-level category or one with sub-categories cannot be chosen.
    const bool leaf
        = std::any_of(m_lists.CategoryList.begin(), m_lists.CategoryList.end(),
                      [categoryId](const CategoryEntry& c) { return c.id == categoryId && c.kind == u'b'; });
    if (!leaf || !m_lists.IsSelectableCategory(categoryId))
        return Error{Messages().editorCategoryMissing};
    const CategoryPropertyStore store(m_database);
    return eachListing(ids, [&](qint64 id) -> Status {
        if (Status moved = exec(m_database, u"UPDATE MarlioQor SET Category = ? WHERE ID = ?"_s, {categoryId, id});
            !moved)
            return moved;
        // Properties are saved only for positive IDs; other IDs get just the category update, and
        // the save's status ends the step.
        if (properties && id > 0)
            return store.SaveCSPDB(id, *properties);
        return {};
    });
}

Result<int> BulkModification::ApplyHighlights(const QList<qint64>& ids, std::optional<qint32> features,
                                              std::optional<qint32> flags) const
{
    const qint32 featureBits = BitsOfBoxes(BulkFeatureBoxes());
    const qint32 flagBits = BitsOfBoxes(BulkFlagBoxes());
    // Only the stray bits are reported; for example, a value carrying the mask plus bit 1 << 30
    // reports just that bit's number.
    if (features && (*features & ~featureBits) != 0)
        return Error{u"Ezen az oldalon nem állítható kiemelés: "_s + QString::number(*features & ~featureBits)};
    if (flags) {
        if ((*flags & ~flagBits) != 0)
            return Error{u"Ezen az oldalon nem állítható jellemző: "_s + QString::number(*flags & ~flagBits)};
        // Rejects a flag set that has both payer flags or neither of them.
        const qint32 payer = *flags & (FlagSellerPaysDelivery | FlagBuyerPaysDelivery);
        if (payer != FlagSellerPaysDelivery && payer != FlagBuyerPaysDelivery)
            return Error{u"A szállítást vagy az eladó, vagy a vevő fizeti (4 vagy 8, a kettő közül pontosan egy)."_s};
    }
    return eachListing(ids, [&](qint64 id) -> Status {
        if (features) {
            // Clears every bit the page owns, then sets the chosen ones, so bits outside the mask
            // survive. A null column counts as 0.
            if (Status done
                = exec(m_database, u"UPDATE MarlioQor SET Features = (ifnull(Features, 0) & ?) | ? WHERE ID = ?"_s,
                       {~featureBits, *features, id});
                !done)
                return done;
        }
        // When both sets are given, the features are updated before the flags within the same
        // step, and a features failure skips the flags.
        if (flags) {
            return exec(m_database,
                        u"UPDATE MarlioQor SET ProductFlag = (ifnull(ProductFlag, 0) & ?) | ? WHERE ID = ?"_s,
                        {~flagBits, *flags, id});
        }
        return {};
    });
}

Result<int> BulkModification::ApplyDescription(const QList<qint64>& ids, DescriptionChange change,
                                               const QString& markup) const
{
    QString expression;
    switch (change) {
    // Returns without opening a transaction or touching any listing.
    case DescriptionChange::None:
        return 0;
    case DescriptionChange::Prepend:
        expression = u"? || ifnull(ProductDesc, '')"_s;
        break;
    case DescriptionChange::Append:
        expression = u"ifnull(ProductDesc, '') || ?"_s;
        break;
    case DescriptionChange::Replace:
        expression = u"?"_s;
        break;
    }
    // The markup is bound before the ID, matching exec's rule that the ID comes last; a null
    // description counts as empty when prepending or appending.
    return eachListing(ids, [&](qint64 id) -> Status {
        return exec(m_database, u"UPDATE MarlioQor SET ProductDesc = "_s + expression + u" WHERE ID = ?"_s,
                    {markup, id});
    });
}

QString BodyMarkup(const QString& html)
{
    // The patterns are compiled once; attributes in the opening tag and whitespace before the
    // closing bracket are allowed.
    static const QRegularExpression bodyStart(u"<body[^>]*>"_s, QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression bodyEnd(u"</body\\s*>"_s, QRegularExpression::CaseInsensitiveOption);
    QString markup = html;
    // Text without a body tag is kept whole. Otherwise "<html><body class=x>Hi</body></html>"
    // becomes "Hi", since the end tag is searched for only after the start tag has been cut off.
    const QRegularExpressionMatch start = bodyStart.match(markup);
    if (start.hasMatch())
        markup = markup.mid(start.capturedEnd());
    const qsizetype end = markup.indexOf(bodyEnd);
    if (end >= 0)
        markup.truncate(end);
    return markup;
}

} // namespace bq
