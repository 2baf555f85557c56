/*
 * Checks and applies the field rows of the bulk modification, one listing at a time.
 * CheckBulkFieldRow tests a row against its field's kind before anything is written.
 * BulkRowStatements::apply then sends the same row, by the same kinds, to a private method. That
 * method reads the listing's current columns when it needs them and runs one or two UPDATE
 * statements on MarlioQor through exec. Only column names from the field table go into the SQL
 * text; every value is bound. The scheduling kind keeps a step index across calls, so the order in
 * which listings are applied decides each listing's start time.
 */
#include "bulk/BulkRowStatements.h"

#include "bulk/BulkChoices.h"
#include "bulk/BulkFieldTable.h"
#include "core/DateTimeText.h"
#include "core/ListingCodes.h"
#include "refdata/ReferenceLists.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariantList>

#include <algorithm>
#include <iterator>
#include <limits>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

// The operation names a row carries, compared with row.operation by arithmetic and text; a name
// matching none of them makes those methods change nothing.
const auto kSet = u"Érték"_s;
const auto kDecrease = u"Csökkent"_s;
const auto kIncrease = u"Növel"_s;
const auto kMultiply = u"Szorzás"_s;
const auto kReplace = u"Cserél"_s;
const auto kPrepend = u"Elejére"_s;
const auto kAppend = u"Mögé"_s;

// Puts the field caption in quotes before the message, so an error names the row's field that
// failed.
Error wrongValue(const BulkField& field, const QString& what)
{
    return Error{u"„"_s + field.caption + u"”: "_s + what};
}

// Prepares the statement, binds the values by position in list order and runs it; a failed prepare
// or exec returns the driver's error text, success an empty Status.
Status exec(const QSqlDatabase& database, const QString& sql, const QVariantList& values)
{
    QSqlQuery query(database);
    if (!query.prepare(sql))
        return Error{query.lastError().text()};
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        return Error{query.lastError().text()};
    return {};
}

// The columns of one listing; an error for a listing that is not there.
Result<QSqlRecord> readColumns(const QSqlDatabase& database, qint64 id, const QString& columns)
{
    QSqlQuery query(database);
    query.prepare(u"SELECT "_s + columns + u" FROM MarlioQor WHERE ID = ?"_s);
    query.addBindValue(id);
    if (!query.exec())
        return Error{query.lastError().text()};
    // An id with no row becomes an error rather than an empty record, so the caller's step fails
    // instead of writing from defaults.
    if (!query.next())
        return Error{u"Nincs ilyen aukció: "_s + QString::number(id)};
    return query.record();
}

// Parses the trimmed text as a 32-bit integer; empty, non-numeric or out-of-range text gives
// nothing, e.g. " 12 " gives 12 and "1.5" gives nothing.
std::optional<qint32> wholeNumber(const QString& text)
{
    bool ok = false;
    const qint32 value = text.trimmed().toInt(&ok);
    return ok ? std::optional<qint32>(value) : std::nullopt;
}

// The percentage of a kind-7 item, 0 for "-- --", nothing for no or an unknown item.
std::optional<int> bestOfferPercent(const QString& item)
{
    if (item == BestOfferOff)
        return 0;
    if (!BulkBestOfferChoices().contains(item))
        return std::nullopt;
    // A listed choice is its number followed by one last character, which is dropped before
    // parsing.
    return item.chopped(1).toInt();
}

// Both parts must be valid because they are joined into one stored start time.
Status checkDateTime(const BulkField& field, const BulkFieldRow& row)
{
    if (!row.date.isValid() || !row.time.isValid())
        return wrongValue(field, u"érvénytelen dátum vagy idő"_s);
    return {};
}

// Linear search by id; the checks call it only for lists that are not empty.
bool inList(const QList<PlaceEntry>& list, qint32 id)
{
    return std::any_of(list.begin(), list.end(), [id](const PlaceEntry& e) { return e.id == id; });
}

} // namespace

// Returns at the first problem, tested by the field's kind. A negative field index is an empty row
// and passes, while an index past the table is an error here although apply silently skips it.
Status CheckBulkFieldRow(const BulkFieldTable& fields, const BulkFieldRow& row, const ReferenceLists& lists)
{
    if (row.field < 0)
        return {};
    if (row.field >= fields.entries().size())
        return Error{u"Ismeretlen mező: "_s + QString::number(row.field)};
    const BulkField& field = fields.entries().at(row.field);
    switch (field.kind) {
    case 1:
        // The operation must be one of the field's options; an empty value passes because
        // arithmetic treats it as no change.
        if (!field.options.contains(row.operation))
            return wrongValue(field, u"ismeretlen művelet: "_s + row.operation);
        if (!row.value.trimmed().isEmpty() && !wholeNumber(row.value))
            return wrongValue(field, u"az érték nem egész szám: "_s + row.value);
        return {};
    case 2:
        if (!NumberChoices(field).contains(row.value))
            return wrongValue(field, u"nem választható érték: "_s + row.value);
        return {};
    case 3:
        // StartWhenUploaded needs no date; only StartAtGivenTime goes on to test the date and
        // time.
        if (row.operation == StartWhenUploaded)
            return {};
        if (row.operation != StartAtGivenTime)
            return wrongValue(field, u"ismeretlen indulási mód: "_s + row.operation);
        return checkDateTime(field, row);
    case 4:
        // An empty reference list skips the membership test, but the id must still be positive;
        // e.g. countryId 0 fails even when CountryList is empty.
        if ((!lists.CountryList.isEmpty() && !inList(lists.CountryList, row.countryId)) || row.countryId <= 0)
            return wrongValue(field, u"ismeretlen ország: "_s + QString::number(row.countryId));
        if ((!lists.RegionList.isEmpty() && !inList(lists.RegionList, row.regionId)) || row.regionId <= 0)
            return wrongValue(field, u"ismeretlen megye: "_s + QString::number(row.regionId));
        return {};
    case 5:
        if (!field.options.contains(row.value))
            return wrongValue(field, u"nem választható érték: "_s + row.value);
        return {};
    case 6:
        if (!field.options.contains(row.operation))
            return wrongValue(field, u"ismeretlen művelet: "_s + row.operation);
        return {};
    case 7:
        // An empty value passes as nothing chosen; any other must be BestOfferOff or one of
        // BulkBestOfferChoices.
        if (!row.value.isEmpty() && !bestOfferPercent(row.value))
            return wrongValue(field, u"nem választható érték: "_s + row.value);
        return {};
    case 9:
        // No step chosen means no scheduling and passes; a step StepMinutes does not know is an
        // error, and a known one also needs a valid date and time.
        if (row.operation.isEmpty())
            return {};
        if (!StepMinutes(field, row.operation))
            return wrongValue(field, u"ismeretlen eltolás: "_s + row.operation);
        return checkDateTime(field, row);
    case 10:
        // Find-and-replace needs no check; findReplace itself skips an empty find string.
        return {};
    }
    // Kinds not handled above, such as 8, are refused here, while apply passes over them without
    // error.
    return Error{u"Ismeretlen mezőfajta: "_s + QString::number(field.kind)};
}

BulkRowStatements::BulkRowStatements(QSqlDatabase database, const BulkFieldTable& fields)
    : m_database(std::move(database)), m_fields(fields)
{
}

// Looks the field up again by index and runs its kind's statement on one listing; an out-of-range
// index or an unhandled kind changes nothing and succeeds.
Status BulkRowStatements::apply(qint64 listingId, const BulkFieldRow& row)
{
    if (row.field < 0 || row.field >= m_fields.entries().size())
        return {};
    const BulkField& field = m_fields.entries().at(row.field);
    switch (field.kind) {
    case 1:
        return arithmetic(listingId, field, row);
    case 2:
        return number(listingId, field, row);
    case 3:
        return start(listingId, field, row);
    case 4:
        return place(listingId, row);
    case 5:
        return code(listingId, field, row);
    case 6:
        return text(listingId, field, row);
    case 7:
        return bestOffer(listingId, row);
    case 9:
        return schedule(listingId, field, row);
    case 10:
        return findReplace(listingId, field, row);
    }
    return {};
}

Status BulkRowStatements::arithmetic(qint64 id, const BulkField& field, const BulkFieldRow& row) const
{
    const std::optional<qint32> value = wholeNumber(row.value);
    if (!value)
        return {}; // an empty value changes nothing
    // The operation becomes an SQL expression over the column whose one bound parameter is the
    // value; a NULL column counts as 0, and kSet stores the value itself.
    const QString column = field.columns;
    QString expression = u"?"_s;
    if (row.operation == kDecrease)
        expression = u"ifnull("_s + column + u", 0) - ?"_s;
    else if (row.operation == kIncrease)
        expression = u"ifnull("_s + column + u", 0) + ?"_s;
    else if (row.operation == kMultiply)
        expression = u"ifnull("_s + column + u", 0) * ?"_s;
    else if (row.operation != kSet)
        return {};
    // The listing's numbers are 32-bit: a result beyond that is refused, not stored.
    QSqlQuery result(m_database);
    // Evaluates the new value first with the same expression and binding order and reads it as
    // 64-bit, so a result outside 32 bits is refused before anything is written; e.g. 2000000000
    // with kIncrease 2000000000 gives 4000000000 and fails.
    result.prepare(u"SELECT "_s + expression + u" FROM MarlioQor WHERE ID = ?"_s);
    result.addBindValue(*value);
    result.addBindValue(id);
    if (!result.exec())
        return Error{result.lastError().text()};
    // With no such listing no row comes back, the range test is skipped and the UPDATEs below
    // match nothing.
    if (result.next()) {
        const qint64 changed = result.value(0).toLongLong();
        if (changed < std::numeric_limits<qint32>::min() || changed > std::numeric_limits<qint32>::max())
            return wrongValue(field, u"az új érték túl nagy ("_s + QString::number(changed) + u')');
    }
    // Runs before the start price update because its WHERE compares the two prices as they were;
    // e.g. start 1000 and minimum 1000 with kIncrease 200 both become 1200, while a minimum of 800
    // stays 800.
    if (column.compare(u"ProductUpsetPrice"_s, Qt::CaseInsensitive) == 0) {
        // A minimum price equal to the start price moves with it.
        const Status minimum = exec(m_database,
                                    u"UPDATE MarlioQor SET ProductMinPrice = "_s + expression
                                        + u" WHERE ID = ? AND ProductMinPrice = ProductUpsetPrice"_s,
                                    {*value, id});
        if (!minimum)
            return minimum;
    }
    // The bound values are the operand and then the id, matching the placeholder in the expression
    // and the one in WHERE.
    return exec(m_database, u"UPDATE MarlioQor SET "_s + column + u" = "_s + expression + u" WHERE ID = ?"_s,
                {*value, id});
}

Status BulkRowStatements::number(qint64 id, const BulkField& field, const BulkFieldRow& row) const
{
    // NumberOfChoice maps the chosen item to its stored number; an item it does not know changes
    // nothing.
    const std::optional<int> value = NumberOfChoice(field, row.value);
    if (!value)
        return {};
    return exec(m_database, u"UPDATE MarlioQor SET "_s + field.columns + u" = ? WHERE ID = ?"_s, {*value, id});
}

Status BulkRowStatements::start(qint64 id, const BulkField& field, const BulkFieldRow& row) const
{
    // StartWhenUploaded stores an empty start text with ProductBidStart 0; a given time stores its
    // text form with ProductBidStart 1.
    if (row.operation == StartWhenUploaded)
        return exec(m_database,
                    u"UPDATE MarlioQor SET "_s + field.columns + u" = ?, ProductBidStart = 0 WHERE ID = ?"_s,
                    {QString(u""_s), id});
    return exec(m_database, u"UPDATE MarlioQor SET "_s + field.columns + u" = ?, ProductBidStart = 1 WHERE ID = ?"_s,
                {FormatDateTimeText(QDateTime(row.date, row.time)), id});
}

Status BulkRowStatements::place(qint64 id, const BulkFieldRow& row) const
{
    // Region, country and place are written together in one statement; the ids were checked
    // against the reference lists, the place text is stored as entered.
    return exec(m_database, u"UPDATE MarlioQor SET region = ?, Country = ?, ProductPlace = ? WHERE ID = ?"_s,
                {row.regionId, row.countryId, row.place, id});
}

Status BulkRowStatements::code(qint64 id, const BulkField& field, const BulkFieldRow& row) const
{
    // The value's position in the options selects the code at the same position; a value not
    // offered, or a position past the end of codes, changes nothing.
    const qsizetype at = field.options.indexOf(row.value);
    if (at < 0 || at >= field.codes.size())
        return {};
    return exec(m_database, u"UPDATE MarlioQor SET "_s + field.columns + u" = ? WHERE ID = ?"_s,
                {field.codes.at(at).toLongLong(), id});
}

Status BulkRowStatements::text(qint64 id, const BulkField& field, const BulkFieldRow& row) const
{
    // The Subtitle column's content is mirrored by the FeatSubtitle bit of Features, so both are
    // read and written together.
    const bool subtitle = field.columns.compare(u"Subtitle"_s, Qt::CaseInsensitive) == 0;
    const Result<QSqlRecord> old = readColumns(m_database, id, field.columns + u", Features"_s);
    if (!old)
        return old.error();
    const QString oldText = old->value(0).toString();
    const qint32 features = old->value(1).toInt();
    // An empty value clears only a Subtitle that has text, dropping FeatSubtitle with it; for any
    // other column, or an empty subtitle, it changes nothing.
    if (row.value.isEmpty()) {
        if (!subtitle || oldText.isEmpty())
            return {};
        return exec(m_database, u"UPDATE MarlioQor SET Subtitle = ?, Features = ? WHERE ID = ?"_s,
                    {QString(u""_s), features & ~FeatSubtitle, id});
    }
    QString changed = row.value;
    if (row.operation == kPrepend)
        changed = row.value + oldText;
    else if (row.operation == kAppend)
        changed = oldText + row.value;
    else if (row.operation != kReplace)
        return {};
    // FeatSubtitle is added only when a subtitle appears where there was none; otherwise Features
    // is written back unchanged.
    const qint32 newFeatures = subtitle && oldText.isEmpty() ? features | FeatSubtitle : features;
    return exec(m_database, u"UPDATE MarlioQor SET "_s + field.columns + u" = ?, Features = ? WHERE ID = ?"_s,
                {changed, newFeatures, id});
}

Status BulkRowStatements::bestOffer(qint64 id, const BulkFieldRow& row) const
{
    // Gives 0 for BestOfferOff, the number for a listed choice, and nothing for an empty or
    // unknown item.
    const std::optional<int> percent = bestOfferPercent(row.value);
    if (!percent)
        return {}; // nothing chosen
    const Result<QSqlRecord> old
        = readColumns(m_database, id, u"Features, ProductFlag, ProductUpsetPrice, ProductMinPrice, ProductFixPrice"_s);
    if (!old)
        return old.error();
    const qint32 features = old->value(0).toInt();
    const qint32 flags = old->value(1).toInt();
    // Writes the percent, auto-accept in both BestofferAutoApp and the FlagBestOfferAutoAccept bit
    // of ProductFlag, and the features in one statement so they stay in step.
    const auto store = [&](int storedPercent, bool autoAccept, qint32 newFeatures) {
        const qint32 newFlags = autoAccept ? flags | FlagBestOfferAutoAccept : flags & ~FlagBestOfferAutoAccept;
        return exec(m_database,
                    u"UPDATE MarlioQor SET BestofferPercent = ?, BestofferAutoApp = ?, Features = ?, "
                    "ProductFlag = ? WHERE ID = ?"_s,
                    {storedPercent, autoAccept ? 1 : 0, newFeatures, newFlags, id});
    };
    // Turning it off stores 0, clears auto-accept and drops FeatBestOffer.
    if (*percent == 0)
        return store(0, false, features & ~FeatBestOffer);
    // A listing that already has FeatBestOffer only gets the new percent and auto-accept.
    if (features & FeatBestOffer)
        return store(*percent, row.autoAccept, features);
    const qint32 start = old->value(2).toInt();
    // Otherwise it is switched on only where start, minimum and fixed price are equal; e.g. 5000,
    // 5000, 5000 qualifies, while 5000, 4000, 5000 is left unchanged without an error.
    const bool fixedPriceSale = start == old->value(3).toInt() && start == old->value(4).toInt();
    if (!fixedPriceSale)
        return {};
    return store(*percent, row.autoAccept, features | FeatBestOffer);
}

Status BulkRowStatements::schedule(qint64 id, const BulkField& field, const BulkFieldRow& row)
{
    // A listing starts step × index minutes after the given time, the index counting from 0; e.g.
    // with step 10 the first listing starts at the given time and the second 10 minutes later.
    const std::optional<int> step = StepMinutes(field, row.operation);
    if (!step)
        return {};
    const QDateTime start = QDateTime(row.date, row.time).addSecs(qint64(*step) * m_staggerIndex * 60);
    const Status stored
        = exec(m_database, u"UPDATE MarlioQor SET "_s + field.columns + u" = ?, ProductBidStart = 1 WHERE ID = ?"_s,
               {FormatDateTimeText(start), id});
    // The index moves on even when the UPDATE failed, and wraps to 0 once step × index passes
    // StaggerLimitMinutes; e.g. step 10 and a limit of 60: the seventh listing starts at +60, the
    // index becomes 7, 70 > 60, so the eighth starts at +0 again.
    ++m_staggerIndex;
    if (*step * m_staggerIndex > StaggerLimitMinutes)
        m_staggerIndex = 0;
    return stored;
}

Status BulkRowStatements::findReplace(qint64 id, const BulkField& field, const BulkFieldRow& row) const
{
    // An empty find string changes nothing.
    if (row.find.isEmpty())
        return {};
    const Result<QSqlRecord> old = readColumns(m_database, id, field.columns);
    if (!old)
        return old.error();
    QString changed = old->value(0).toString();
    // Replaces every occurrence, ignoring case, in the current text; e.g. find "abc" with value
    // "x" turns "ABC abc" into "x x".
    changed.replace(row.find, row.value, Qt::CaseInsensitive);
    return exec(m_database, u"UPDATE MarlioQor SET "_s + field.columns + u" = ? WHERE ID = ?"_s, {changed, id});
}

} // namespace bq
