/*
 * Turns one marketplace product into the column values and property rows of a new listing row. The
 * pictures are fetched separately. DownloadedAuctionType derives the auction type from the prices
 * and quantity, and MapDownloadedProduct builds everything else, decoding the Base64 text fields
 * as it goes.
 */
#include "download/DownloadedListing.h"

#include "core/TextHelpers.h"

using namespace Qt::StringLiterals;

namespace bq {

int DownloadedAuctionType(const marlioproduct& product)
{
    // The fixed-price test comes first, so equal prices win even for several pieces. Start,
    // minimum and fixed all 1000 with quantity 5 gives the fixed-price type. With a fixed price of
    // 1500 instead, quantity 5 gives the Dutch type and quantity 1 the normal one.
    if (product.product_start_price == product.product_min_price
        && product.product_min_price == product.product_fix_price)
        return AuctionFixedPrice;
    return product.product_quantity >= 2 ? AuctionDutch : AuctionNormal;
}

DownloadedListing MapDownloadedProduct(const marlioproduct& product)
{
    DownloadedListing listing;
    listing.productId = product.product_id;
    // The pictures stay empty here, and the store adds a picture column only for a filled slot.
    listing.columns = {
        {u"ProductID"_s, product.product_id},
        {u"ProductName"_s, DecodeBase64Text(product.product_title)},
        {u"Subtitle"_s, DecodeBase64Text(product.product_subtitle)},
        {u"ProductDesc"_s, DecodeBase64Text(product.product_description)},
        {u"ProductQt"_s, product.product_quantity},
        {u"ProductUpsetPrice"_s, product.product_start_price},
        {u"ProductMinPrice"_s, product.product_min_price},
        {u"ProductFixPrice"_s, product.product_fix_price},
        {u"ProductBidInc"_s, product.product_bid_increment},
        // The listing starts when it is uploaded again; the marketplace's start is not kept.
        {u"ProductBidstartDate"_s, QString(StartAtUpload)},
        {u"Duration"_s, product.duration},
        {u"Category"_s, product.product_category_id},
        {u"region"_s, product.product_region_id},
        {u"Country"_s, product.product_country_id},
        {u"ProductPlace"_s, DecodeBase64Text(product.product_place)},
        {u"Payment"_s, product.product_delivery_template_id},
        {u"ProductReBidTime"_s, product.product_remaining_relist},
        {u"Features"_s, product.product_feature},
        {u"ProductFlag"_s, product.product_flag},
        {u"BestofferPercent"_s, product.product_bestofferminpercent},
        {u"Warranty"_s, product.product_warranty},
        {u"ItemTemplate"_s, product.product_item_template_id},
        {u"AuktionType"_s, DownloadedAuctionType(product)},
        {u"Finished"_s, QString(RecordComplete)},
        {u"Uploaded"_s, QString(StateUploaded)},
    };
    for (const product_set_csp& entry : product.product_csp) {
        const QString value = DecodeBase64Text(entry.csp_value);
        // A property whose decoded value is empty gets no row, so CatSpecProp never receives an
        // empty value from a download.
        if (!value.isEmpty())
            listing.properties.append({entry.csp_id, value});
    }
    return listing;
}

} // namespace bq
