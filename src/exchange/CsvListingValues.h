#pragma once

#include "core/ListingCodes.h"

#include <QString>

#include <array>
#include <functional>

namespace bq {

class CsvRecordTokens;

// The values of one listing read from a record of the CSV exchange file, before the checks.
struct CsvListingValues {
    QString title;
    int quantity = 0;
    int startingPrice = 0;
    int fixedPrice = 0;
    int minimumPrice = 0;
    QString place;
    QString startText;
    int duration = 0;
    int flags = 0; // the product flags gathered from the record
    int regionId = 0;
    int categoryId = 0;
    int countryId = 0;
    int deliveryTemplateId = 0;
    int relists = 0;
    int warranty = 0;
    int features = 0;
    int bidIncrement = 0;
    QString subtitle;
    int bestOfferPercent = 0;
    QString propertyText; // column 23: the text form of the category-specific values
    std::array<QString, PictureSlots> pictures;
    QString description;
    int auctionType = AuctionNone; // set by the checks
};

// The number of tokens of a record of the full layout (34 columns, the end of record included).
inline constexpr int FullLayoutTokens = 34;
// Fewer tokens than this make a record too short to read.
inline constexpr int LeastRecordTokens = 20;

// Reads the tokens of one record (at least LeastRecordTokens; the last, the end of record, is not
// read). In a record of the full layout columns 29–32 are picture references; in a shorter record
// of the older layout a token there that names no existing file and holds "http" is a piece of
// the description. `isFile` tells whether a picture reference names an existing file.
CsvListingValues ReadCsvListing(const CsvRecordTokens& tokens, const std::function<bool(const QString&)>& isFile);

} // namespace bq
