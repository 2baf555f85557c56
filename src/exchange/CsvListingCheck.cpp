/*
 * Checks one imported listing against the reference lists, collecting a fault text for each broken
 * rule while rewriting its auction type, prices and feature bits in place; the rules run in a
 * fixed order, so later ones see earlier changes.
 */
#include "exchange/CsvListingCheck.h"

#include "core/ListingCodes.h"
#include "core/MessageTable.h"
#include "exchange/CsvListingValues.h"
#include "refdata/ReferenceLists.h"

namespace bq {

namespace {

constexpr int LeastBestOffer = 75;
constexpr int MostBestOffer = 100;

} // namespace

QStringList CheckCsvListing(CsvListingValues& v, const ReferenceLists& lists)
{
    const MessageTable& texts = Messages();
    QStringList faults;
    // Appends the text only when its condition holds; checking goes on after a fault, so every
    // fault is reported.
    const auto rule = [&faults](bool broken, const QString& text) {
        if (broken)
            faults.append(text);
    };

    rule(v.deliveryTemplateId == 0, texts.csvPaymentMissing);
    const bool samePrices = v.minimumPrice == v.fixedPrice && v.fixedPrice == v.startingPrice;
    // Decided before the prices below are adjusted, so those adjustments never change it.
    v.auctionType = samePrices ? AuctionFixedPrice : AuctionNormal;
    if (v.quantity > 1) {
        rule(v.fixedPrice != v.minimumPrice, texts.dutchAuctionDiscontinued);
        // Quantity 3, start 500, fixed and minimum 800: no fault, minimum becomes 500, then fixed
        // drops to 500.
        v.minimumPrice = v.startingPrice;
        if (v.minimumPrice < v.fixedPrice)
            v.fixedPrice = v.minimumPrice;
    }
    rule(!lists.CountryExists(v.countryId), texts.csvCountryMissing);
    rule(!lists.IsSelectableCategory(v.categoryId), texts.invalidCategory);
    rule(!lists.RegionExists(v.regionId), texts.csvRegionMissing);
    rule(v.title.isEmpty(), texts.csvProductNameMissing);
    rule(v.quantity <= 0, texts.csvQuantityInvalid);
    rule(v.startingPrice < 0, texts.csvStartPriceInvalid);
    // Runs after the negative check, so a zero start price passes and is stored as 1.
    if (v.startingPrice == 0)
        v.startingPrice = 1;
    rule(v.minimumPrice < 0, texts.csvMinimumPriceInvalid);
    rule(v.fixedPrice < 0, texts.csvFixPriceInvalid);
    rule(v.bidIncrement < 0, texts.csvBidIncrementInvalid);
    rule(v.relists < 0, texts.csvRelistCountInvalid);
    if (v.subtitle.size() >= 2)
        v.features |= FeatSubtitle;
    rule(v.fixedPrice <= 1 && v.auctionType == AuctionFixedPrice, texts.fixPriceOneForintNotAllowed);
    rule((v.features & FeatClosedAuction) && v.startingPrice == 1 && v.auctionType == AuctionNormal
             && v.minimumPrice <= 1 && v.fixedPrice <= 1,
         texts.closedAuctionOneForintNotAllowed);
    // Zero clears the bit, 75 to 100 sets it, anything else is a fault and leaves the bits as
    // read.
    if (v.bestOfferPercent == 0) {
        v.features &= ~FeatBestOffer;
    } else if (v.bestOfferPercent < LeastBestOffer || v.bestOfferPercent > MostBestOffer) {
        faults.append(texts.csvBestOfferInvalid);
    } else {
        v.features |= FeatBestOffer;
    }
    return faults;
}

} // namespace bq
