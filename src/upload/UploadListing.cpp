/*
 * Loads one listing and its category properties and maps them into the marketplace product record
 * for upload. One query reads the row with its pictures by column position; a second reads the
 * properties in insertion order. A missing listing is an empty result, not an error.
 */
#include "upload/UploadListing.h"

#include "core/ListingCodes.h"

#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

QString rowStatement()
{
    // mapRow reads these by position: ID is 0, AuktionType 3, ItemTemplate 23, and pictures follow
    // from 24.
    QString sql = u"SELECT ID, Uploaded, ProductBidstartDate, AuktionType, ProductName, Subtitle, ProductDesc, "
                  u"ProductQt, ProductUpsetPrice, ProductMinPrice, ProductFixPrice, ProductBidInc, Duration, "
                  u"Category, region, Country, ProductPlace, Payment, ProductReBidTime, Features, "
                  u"BestofferPercent, ProductFlag, Warranty, ItemTemplate"_s;
    for (const QLatin1StringView column : PictureColumns)
        sql += u", "_s + column;
    return sql + u" FROM MarlioQor WHERE ID = ?"_s;
}
// Equals the number of named columns above, so it must change with them.
constexpr int FirstPictureColumn = 24;

marlioproduct mapRow(const QSqlQuery& row, qint32 auctionType)
{
    marlioproduct p;
    p.product_id = row.value(0).toInt();
    p.product_title = row.value(4).toString();
    p.product_description = row.value(6).toString();
    p.product_quantity = row.value(7).toInt();
    p.product_start_price = row.value(8).toInt();
    p.product_min_price = row.value(9).toInt();
    p.product_fix_price = row.value(10).toInt();
    p.product_bid_increment = row.value(11).toInt();
    p.duration = row.value(12).toInt();
    p.product_category_id = row.value(13).toInt();
    p.product_region_id = row.value(14).toInt();
    p.product_country_id = row.value(15).toInt();
    p.product_place = row.value(16).toString();
    // The Payment column holds the delivery template id.
    p.product_delivery_template_id = row.value(17).toInt();
    p.product_remaining_relist = row.value(18).toInt();
    p.product_feature = row.value(19).toInt();
    p.product_flag = row.value(21).toInt();
    p.product_warranty = row.value(22).toInt();
    p.product_item_template_id = row.value(23).toInt();
    // Subtitle and best-offer percent are sent only when the matching feature bit is set.
    if (p.product_feature & FeatSubtitle)
        p.product_subtitle = row.value(5).toString();
    if (p.product_feature & FeatBestOffer)
        p.product_bestofferminpercent = row.value(20).toInt();
    // Example: a Dutch auction with start 500 and minimum 300 is sent with minimum 500.
    if (auctionType == AuctionDutch && p.product_min_price < p.product_start_price)
        p.product_min_price = p.product_start_price;
    Array_Of_marlioimage images;
    for (int slot = 0; slot < PictureSlots; ++slot) {
        const QByteArray picture = row.value(FirstPictureColumn + slot).toByteArray();
        // Empty slots are skipped but numbering keeps the slot, so pictures in slots 0 and 2 go as
        // images 1 and 3.
        if (!picture.isEmpty())
            images.append({slot + 1, picture, QString()});
    }
    p.product_image = images;
    return p;
}

Result<Array_Of_product_set_scp> readProperties(const QSqlDatabase& db, qint64 id)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // rowid keeps the order in which the properties were stored.
    query.prepare(u"SELECT Property_id, Property FROM CatSpecProp WHERE product_id = ? ORDER BY rowid"_s);
    query.addBindValue(id);
    if (!query.exec())
        return Error{query.lastError().text()};
    Array_Of_product_set_scp values;
    while (query.next())
        values.append({query.value(0).toInt(), query.value(1).toString()});
    return values;
}

} // namespace

Result<std::optional<UploadListing>> ReadUploadListing(const QSqlDatabase& db, qint64 id)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(rowStatement());
    query.addBindValue(id);
    if (!query.exec())
        return Error{query.lastError().text()};
    // No row for the id gives an empty optional, so the caller can tell a deleted listing from a
    // failure.
    if (!query.next())
        return std::optional<UploadListing>{};
    UploadListing listing;
    listing.id = query.value(0).toLongLong();
    listing.state = query.value(1).toString();
    listing.startTime = query.value(2).toString();
    // The auction type is read here and passed in, since mapRow needs it for the minimum-price
    // rule.
    listing.product = mapRow(query, query.value(3).toInt());
    Result<Array_Of_product_set_scp> properties = readProperties(db, id);
    // A failing properties query fails the whole read; no partial listing is returned.
    if (!properties)
        return properties.error();
    listing.product.product_csp = *properties;
    return std::optional<UploadListing>(std::move(listing));
}

} // namespace bq
