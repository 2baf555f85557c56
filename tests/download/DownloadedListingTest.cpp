/*
 * Tests the pieces that turn marketplace answers into local data. These are the auction type from
 * prices and quantity, and the mapping of a downloaded product to listing columns and properties.
 * Also covered are the per-user resume point kept in settings, and the texts, dates and
 * last-download time used for sold items.
 */
#include "download/DownloadedListing.h"
#include "core/MessageTable.h"
#include "core/SettingsFile.h"
#include "core/TextHelpers.h"
#include "download/DownloadResumePoint.h"
#include "download/SoldItemsDownload.h"
#include "support/TestFolders.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Searches the columns by name and gives an invalid QVariant when none matches, so a missing
// column reads as 0 or empty.
QVariant ColumnValue(const bq::DownloadedListing& listing, const QString& name)
{
    for (const bq::DownloadedListing::Column& column : listing.columns) {
        if (column.name == name)
            return column.value;
    }
    return {};
}

} // namespace

TEST(DownloadedListingTest, AuctionTypeFollowsPricesBeforeQuantity)
{
    struct Case {
        qint32 start, min, fix, quantity;
        int type;
    };
    // Traced: three equal prices give 3. Otherwise more than one piece gives 2, as 1000, 1000, 0
    // with two pieces shows. One piece gives 1, even when minimum and fixed price match, as in
    // 1000, 1200, 1200.
    const Case cases[] = {
        {1000, 1000, 1000, 5, 3}, // equal prices: fixed price whatever the quantity
        {1000, 1000, 1000, 1, 3}, {1000, 1000, 0, 2, 2},    {1000, 0, 1500, 7, 2},
        {1000, 1000, 0, 1, 1},    {1000, 1200, 1200, 1, 1},
    };
    for (const Case& c : cases) {
        bq::marlioproduct product;
        product.product_start_price = c.start;
        product.product_min_price = c.min;
        product.product_fix_price = c.fix;
        product.product_quantity = c.quantity;
        EXPECT_EQ(bq::DownloadedAuctionType(product), c.type)
            << c.start << ' ' << c.min << ' ' << c.fix << ' ' << c.quantity;
    }
}

TEST(DownloadedListingTest, MapsTheProductWithDecodedTextsAsAnUploadedCompleteRow)
{
    bq::marlioproduct product;
    product.product_id = 4711;
    product.product_title = bq::EncodeBase64Text(u"Herendi váza, 'Viktória'"_s);
    product.product_subtitle = bq::EncodeBase64Text(u"hibátlan"_s);
    product.product_description = bq::EncodeBase64Text(u"<p>Őrült szép</p>"_s);
    product.product_place = bq::EncodeBase64Text(u"Győr"_s);
    product.product_start_date = u"1893456000"_s;
    product.product_quantity = 1;
    product.product_start_price = 5000;
    product.product_region_id = 8;
    // The last value is empty: the others are kept all the same.
    product.product_csp
        = {{1, bq::EncodeBase64Text(u"102"_s)}, {9, bq::EncodeBase64Text(u"porcelán"_s)}, {4, QString()}};

    // The text fields arrive Base64-encoded through the code page and come out of the mapping
    // decoded.
    const bq::DownloadedListing listing = bq::MapDownloadedProduct(product);
    EXPECT_EQ(ColumnValue(listing, u"ProductID"_s).toInt(), 4711);
    EXPECT_EQ(ColumnValue(listing, u"ProductName"_s).toString(), u"Herendi váza, 'Viktória'"_s);
    EXPECT_EQ(ColumnValue(listing, u"Subtitle"_s).toString(), u"hibátlan"_s);
    EXPECT_EQ(ColumnValue(listing, u"ProductDesc"_s).toString(), u"<p>Őrült szép</p>"_s);
    EXPECT_EQ(ColumnValue(listing, u"ProductPlace"_s).toString(), u"Győr"_s);
    // The start date is not carried over from the product: the column reads "0" whatever
    // product_start_date held.
    EXPECT_EQ(ColumnValue(listing, u"ProductBidstartDate"_s).toString(), u"0"_s);
    EXPECT_EQ(ColumnValue(listing, u"region"_s).toInt(), 8);
    EXPECT_EQ(ColumnValue(listing, u"Uploaded"_s).toString(), u"a"_s);
    EXPECT_EQ(ColumnValue(listing, u"Finished"_s).toString(), u"a"_s);
    // The property with the empty value is left out, so three entries yield two, in their given
    // order.
    ASSERT_EQ(listing.properties.size(), 2);
    EXPECT_EQ(listing.properties.at(0).propertyId, 1);
    EXPECT_EQ(listing.properties.at(0).value, u"102"_s);
    EXPECT_EQ(listing.properties.at(1).value, u"porcelán"_s);
}

TEST(DownloadedListingTest, ResumePointIsOfferedOnlyAboveOneAndDefaultsToExpiredListings)
{
    TestFolders test;
    bq::SettingsFile settings(test.folders.settingsFile());
    struct Case {
        // ERP and ERC are kept per user, with the user code appended to the key.
        QString erp, erc;
        qint32 cursor, mask;
    };
    // Traced: the cursor becomes 1 for "0", "-7", "12ab", the eleven-digit value and a missing
    // value. The mask falls back to 16 when missing, not a number, negative or 0, while "30", "8"
    // and "4" are kept.
    const Case cases[] = {
        {{}, {}, 1, 16},
        {u"0"_s, u"30"_s, 1, 30},
        {u"1"_s, u"8"_s, 1, 8},
        {u"2"_s, u"x"_s, 2, 16},
        {u"5012345"_s, u"0"_s, 5012345, 16},
        {u"-7"_s, u"-2"_s, 1, 16},
        {u"12ab"_s, u"4"_s, 1, 4},
        {u"99999999999"_s, {}, 1, 16},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(settings.WriteSetting(u"ERPdemo"_s, c.erp).ok());
        ASSERT_TRUE(settings.WriteSetting(u"ERCdemo"_s, c.erc).ok());
        const bq::DownloadResumePoint point(settings, u"demo"_s);
        EXPECT_EQ(point.cursor(), c.cursor) << c.erp.toStdString();
        // Only a cursor above 1 is offered for resuming.
        EXPECT_EQ(point.offered(), c.cursor > 1) << c.erp.toStdString();
        EXPECT_EQ(point.mask(), c.mask) << c.erc.toStdString();
    }
    // save writes the cursor and mask back as plain numbers under the same user's keys.
    bq::DownloadResumePoint(settings, u"demo"_s).save(4242, 6);
    EXPECT_EQ(settings.ReadSetting(u"ERPdemo"_s), u"4242"_s);
    EXPECT_EQ(settings.ReadSetting(u"ERCdemo"_s), u"6"_s);
    EXPECT_TRUE(settings.ReadSetting(u"ERPkovacsbolt"_s).isEmpty()) << "the point belongs to one user";
}

TEST(DownloadedListingTest, SoldItemTextsAndDates)
{
    EXPECT_EQ(bq::ShippingCostText(0), u"Rugalmas"_s);
    EXPECT_EQ(bq::ShippingCostText(1), u"Eladó"_s);
    EXPECT_EQ(bq::ShippingCostText(2), u"Vevő"_s);
    // Any code other than 0 and 1 gives the buyer text, as 7 shows.
    EXPECT_EQ(bq::ShippingCostText(7), u"Vevő"_s);

    // Dotted dates are accepted with or without leading zeros, trailing dot and time. Dashes,
    // month 13, letters and an empty text give no date.
    EXPECT_EQ(bq::SoldEndDate(u"2030.01.05. 10:00:00"_s), QDate(2030, 1, 5));
    EXPECT_EQ(bq::SoldEndDate(u"2030.1.5"_s), QDate(2030, 1, 5));
    EXPECT_FALSE(bq::SoldEndDate(u"2030-01-05"_s));
    EXPECT_FALSE(bq::SoldEndDate(u"2030.13.01."_s));
    EXPECT_FALSE(bq::SoldEndDate(u"x.y.z"_s));
    EXPECT_FALSE(bq::SoldEndDate(QString()));

    TestFolders test;
    bq::SettingsFile settings(test.folders.settingsFile());
    bq::LastSoldDownloadTime last(settings, u"demo"_s);
    // 0 puts no lower limit on the sold items asked for.
    EXPECT_EQ(last.sinceSeconds(), 0) << "no download yet";
    last.write(QDateTime(QDate(2030, 1, 1), QTime(10, 0)));
    // The time is kept Base64-encoded through the code page under LUT followed by the user code.
    EXPECT_EQ(bq::DecodeBase64Text(settings.ReadSetting(u"LUTdemo"_s)), u"2030. 01. 01. 10:00:00"_s);
    // The local time counted as universal time, as the marketplace reads it.
    EXPECT_EQ(last.sinceSeconds(), 1893492000);
    ASSERT_TRUE(settings.WriteSetting(u"LUTdemo"_s, bq::EncodeBase64Text(u"tegnap"_s)).ok());
    EXPECT_EQ(last.sinceSeconds(), 0) << "an unreadable time asks for everything";
}
