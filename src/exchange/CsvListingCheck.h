#pragma once

#include <QStringList>

namespace bq {

class ReferenceLists;
struct CsvListingValues;

// Checks the values of one imported listing in the fixed order and settles the auction type,
// the prices and the feature bits as the listing will be stored. Returns the faults found; a
// listing with any fault is not stored.
QStringList CheckCsvListing(CsvListingValues& values, const ReferenceLists& lists);

} // namespace bq
