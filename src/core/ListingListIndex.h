#pragma once

#include "core/Result.h"

#include <QtGlobal>

class QSqlDatabase;

namespace bq {

class UserInteraction;

// The index the listing lists read from: per state, the listings in title order (ties by ID)
// with every column a list shows, sorts or searches by number. A list of any size is then
// counted, ordered and searched by price without reading a listing's own row, and the title
// order it hands rows over in is the order of the state index, so no list changes order.
inline constexpr char ListingListIndexName[] = "MarlioQor_List";

// The index a description search reads: per state in title order, with the description. A search
// then reads the descriptions packed together instead of one listing row (with its pictures) per
// description, and hands the rows over in the state index's order.
inline constexpr char ListingSearchIndexName[] = "MarlioQor_Description";

// From this many listings the index of a file is built with the progress window (a million
// take about 20 s); a smaller file is indexed under the busy cursor.
inline constexpr qint64 ListingListIndexProgressFrom = 20000;

// Creates the two indexes above on a listings file that lacks either (a file of an earlier
// version). A large file is indexed on a thread of its own while the progress window shows, with
// "Mégse"; the windows keep painting and the connection is not used by anything else meanwhile.
// The indexes are made in one transaction: a failed or cancelled build leaves the file as it was,
// and the lists still work, only slower.
Status EnsureListingListIndex(const QSqlDatabase& db, UserInteraction& ui);

// Tests lower the number of listings from which the progress window shows (-1: the default).
void SetListingListIndexProgressFrom(qint64 listings);

} // namespace bq
