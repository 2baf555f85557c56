#pragma once

#include "core/Result.h"

class QSqlDatabase;

namespace bq {

class UserInteraction;

// The index the listing lists read from: per state, the listings in title order (ties by ID)
// with every column a list shows, sorts or searches by number. A list of any size is then
// counted, ordered and searched by price without reading a listing's own row, and the title
// order it hands rows over in is the order of the state index, so no list changes order.
inline constexpr char ListingListIndexName[] = "MarlioQor_List";

// Creates the index on a listings file that lacks it (a file of an earlier version); the busy
// cursor shows while a large file is indexed. A failure leaves the file as it was: the lists
// still work, only slower.
Status EnsureListingListIndex(const QSqlDatabase& db, UserInteraction& ui);

} // namespace bq
