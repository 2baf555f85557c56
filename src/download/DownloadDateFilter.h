#pragma once

#include <QDate>
#include <QString>

namespace bq {

// A day of the listing download's date filter as the marketplace takes it: whole seconds from
// 1970-01-01 00:00 to the start of that day, counted in local time, in decimal.
QString DateFilterText(const QDate& day);

// The download-type masks of the listing kinds.
inline constexpr qint32 ListingsOnSale = 2;
inline constexpr qint32 ListingsWithBids = 4;
inline constexpr qint32 ListingsSold = 8;
inline constexpr qint32 ListingsExpired = 16;
inline constexpr qint32 AllListingKinds = ListingsOnSale | ListingsWithBids | ListingsSold | ListingsExpired;

} // namespace bq
