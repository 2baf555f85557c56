/*
 * Turns the search frame's field and comparison positions into a bound WHERE condition for the
 * listing or sold-items views, and supplies the frame's captions. Text fields go through
 * textCondition, which lowers both the typed text and the column. The three listing prices are
 * parsed as whole numbers and compared directly. A position out of range falls back to position 0.
 */
#include "workspace/SearchCondition.h"

#include "core/MessageTable.h"

using namespace Qt::StringLiterals;

namespace bq {

namespace {

const QString kListingColumns[SearchFieldCount] = {
    u"ProductName"_s, u"ProductDesc"_s, u"ProductMinPrice"_s, u"ProductFixPrice"_s, u"ProductUpsetPrice"_s,
};
const QString kSoldColumns[SearchFieldCount] = {
    u"ProductName"_s, u"CustUserName"_s, u"CustRealName"_s, u"Climail"_s, u"CliAddress"_s,
};

// Any position outside 0 to count-1 becomes 0, so a comparison of 7 among three comparisons acts
// as "contains".
int clamp(int value, int count)
{
    return value < 0 || value >= count ? 0 : value;
}

// Text comparisons. A missing value counts as empty text, so "not contained" and "not equal"
// also find the listings that have no value at all.
SqlCondition textCondition(const QString& column, int comparison, bool descriptionRule, const QString& text)
{
    const QString lowered = text.toLower();
    // The ifnull makes a NULL compare as '', and lower() runs on the column, which is why the
    // typed text is lowered above to match.
    const QString value = u"lower(ifnull("_s + column + u", ''))"_s;
    switch (clamp(comparison, SearchComparisonCount)) {
    case 1:
        return {value + u" = ?"_s, {lowered}};
    case 2:
        // The description's third comparison tests inequality, not the absence of the text.
        if (descriptionRule)
            return {value + u" <> ?"_s, {lowered}};
        return {value + u" NOT LIKE ?"_s, {QString(u'%' + lowered + u'%')}};
    default:
        // A description is long: it is searched without a pattern, unless the text holds one.
        if (descriptionRule && !lowered.contains(u'%') && !lowered.contains(u'_'))
            return {u"lower_contains("_s + column + u", ?)"_s, {lowered}};
        // Typing "ab" binds "%ab%". A % or _ the user typed stays a wildcard.
        return {value + u" LIKE ?"_s, {QString(u'%' + lowered + u'%')}};
    }
}

} // namespace

bool IsPriceSearchField(int field)
{
    return field >= 2 && field <= 4;
}

QString PriceSearchNotANumber(const QString& text)
{
    return u"Az árra csak egész számmal lehet keresni: "_s + text;
}

Result<SqlCondition> ListingSearchCondition(int field, int comparison, const QString& text)
{
    field = clamp(field, SearchFieldCount);
    const QString& column = kListingColumns[field];
    if (!IsPriceSearchField(field))
        return textCondition(column, comparison, field == 1, text);

    bool ok = false;
    // " 1500 " binds 1500, while "15.5" or an empty text fails and returns the message instead.
    const qint64 price = text.trimmed().toLongLong(&ok);
    if (!ok)
        return Error{PriceSearchNotANumber(text)};
    // The operator is picked by comparison position: position 0 on the minimum price gives
    // "ProductMinPrice <= ?". The price column has no ifnull, so a row with a NULL price matches
    // none of the three.
    static const QString operators[SearchComparisonCount] = {u" <= ?"_s, u" = ?"_s, u" >= ?"_s};
    return SqlCondition{column + operators[clamp(comparison, SearchComparisonCount)], {price}};
}

SqlCondition SoldSearchCondition(int field, int comparison, const QString& text)
{
    // Every sold field is compared as text, so nothing is parsed and the result needs no error
    // case.
    return textCondition(kSoldColumns[clamp(field, SearchFieldCount)], comparison, false, text);
}

QStringList ListingSearchFieldCaptions()
{
    const MessageTable& t = Messages();
    return {t.columnProductName, t.searchFieldDescription, t.searchFieldMinimumPrice, t.searchFieldFixPrice,
            t.searchFieldStartPrice};
}

QStringList ListingSearchFieldCaptionsAtStart()
{
    return {u"Terméknév"_s, u"Leírás"_s, u"Minmiál ár"_s, u"Fix / villám ár"_s, u"Kikiáltási ár"_s};
}

QStringList SoldSearchFieldCaptions()
{
    const MessageTable& t = Messages();
    return {t.columnProductName, t.searchFieldBuyerUserName, t.searchFieldBuyerName, t.searchFieldBuyerEmail,
            t.searchFieldBuyerAddress};
}

QStringList TextComparisonCaptions()
{
    const MessageTable& t = Messages();
    return {t.searchTextContains, t.searchTextEquals, t.searchTextNotContains};
}

QStringList PriceComparisonCaptions()
{
    const MessageTable& t = Messages();
    return {t.searchCompareLess, t.searchCompareEqual, t.searchCompareGreater};
}

} // namespace bq
