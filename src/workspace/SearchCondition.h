#pragma once

#include "core/Result.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace bq {

// A WHERE condition with `?` placeholders and the values bound to them in order.
struct SqlCondition {
    QString sql;
    QVariantList values;
};

// The search frame's choices, by position: the field (`mire`) and the comparison (`hogyan`).
// Listing view fields: 0 title, 1 description, 2 minimum price, 3 fixed price, 4 starting price.
// Comparisons: 0 contains / less or equal, 1 equals / equal, 2 not contained / greater or equal.
inline constexpr int SearchFieldCount = 5;
inline constexpr int SearchComparisonCount = 3;

// True for the listing-view fields compared as numbers (the three prices).
bool IsPriceSearchField(int field);

// The condition of a listing search. The text is lowered for the text fields and must be a
// whole number for the prices; otherwise the result carries the message to show.
Result<SqlCondition> ListingSearchCondition(int field, int comparison, const QString& text);

// The condition of a sold-items search: title, buyer's user name, name, e-mail, address, all
// compared as text.
SqlCondition SoldSearchCondition(int field, int comparison, const QString& text);

// The field and comparison captions of the search frame.
QStringList ListingSearchFieldCaptions();        // after a view switch
QStringList ListingSearchFieldCaptionsAtStart(); // as the frame is laid out
QStringList SoldSearchFieldCaptions();
QStringList TextComparisonCaptions();
QStringList PriceComparisonCaptions();

// The message shown when a price search text is not a whole number.
QString PriceSearchNotANumber(const QString& text);

} // namespace bq
