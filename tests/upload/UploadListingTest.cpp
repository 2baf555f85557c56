/*
 * Tests ReadUploadListing, which reads one listing row and its CatSpecProp rows into a
 * marlioproduct, together with the raw start time and upload state. The listing helper inserts a
 * full row whose columns the changes override, and product() reads it back expecting a found row.
 * The tests pin the mapping of each column and the rules that depend on the feature bits and the
 * auction type.
 */
#include "upload/UploadListing.h"
#include "core/ListingCodes.h"
#include "support/ListingsDatabase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class UploadListingTest : public ::testing::Test {
protected:
    qint64 listing(QVariantMap changes)
    {
        QVariantMap row{{u"ProductName"_s, u"Váza"_s},
                        {u"Subtitle"_s, u"kézzel festett"_s},
                        {u"ProductDesc"_s, u"<p>Szép</p>"_s},
                        {u"ProductQt"_s, 2},
                        {u"ProductUpsetPrice"_s, 1000},
                        {u"ProductMinPrice"_s, 800},
                        {u"ProductFixPrice"_s, 5000},
                        {u"ProductBidInc"_s, 50},
                        {u"AuktionType"_s, bq::AuctionNormal},
                        {u"Duration"_s, 10},
                        {u"Category"_s, 123},
                        {u"region"_s, 20},
                        {u"Country"_s, 506},
                        {u"ProductPlace"_s, u"Pécs"_s},
                        {u"Payment"_s, 501},
                        {u"ProductReBidTime"_s, 2},
                        {u"Features"_s, 0},
                        {u"BestofferPercent"_s, 80},
                        {u"ProductFlag"_s, bq::FlagSiteMarlio},
                        {u"Warranty"_s, 3},
                        {u"ItemTemplate"_s, 7},
                        {u"ProductBidstartDate"_s, u"2030. 01. 01. 10:00:00"_s},
                        {u"Uploaded"_s, u"c"_s}};
        // Keys in `changes` replace the matching defaults; any other keys are added to the row.
        row.insert(changes);
        return db.insert(row);
    }

    bq::marlioproduct product(qint64 id)
    {
        // Expected to succeed and to find the row; both checks are non-fatal.
        const auto read = bq::ReadUploadListing(db.connection.database(), id);
        EXPECT_TRUE(read.ok()) << read.errorText().toStdString();
        EXPECT_TRUE(read.value().has_value());
        return read.value()->product;
    }

    ListingsDatabase db;
};

TEST_F(UploadListingTest, MapsTheRowToTheProduct)
{
    // Only pictures that are present become images. The picture ids keep their slot numbers, so
    // Smallpic2 becomes picid 3.
    const qint64 id = listing({{u"MainPic"_s, QByteArray("main")}, {u"Smallpic2"_s, QByteArray("third")}});
    // Two property rows for this listing. The second, with id 4, is expected second in
    // product_csp.
    db.insert({{u"product_id"_s, id}, {u"Property_id"_s, 1}, {u"Property"_s, u"102"_s}}, u"CatSpecProp"_s);
    db.insert({{u"product_id"_s, id}, {u"Property_id"_s, 4}, {u"Property"_s, u"piros"_s}}, u"CatSpecProp"_s);

    const auto read = bq::ReadUploadListing(db.connection.database(), id);
    ASSERT_TRUE(read.ok() && read.value().has_value());
    // The start time is passed on as stored text, unconverted, and the state is the raw Uploaded
    // value.
    EXPECT_EQ(read.value()->startTime, u"2030. 01. 01. 10:00:00"_s);
    EXPECT_EQ(read.value()->state, u"c"_s);
    const bq::marlioproduct& p = read.value()->product;
    EXPECT_EQ(p.product_id, id);
    EXPECT_EQ(p.product_title, u"Váza"_s);
    // Features is 0 here, so the subtitle and the best-offer percent are cleared even though the
    // columns hold values.
    EXPECT_EQ(p.product_subtitle, u""_s) << "no subtitle without its feature";
    EXPECT_EQ(p.product_description, u"<p>Szép</p>"_s);
    EXPECT_EQ(p.product_quantity, 2);
    EXPECT_EQ(p.product_start_price, 1000);
    // For a normal auction the minimum of 800 stays below the start price of 1000.
    EXPECT_EQ(p.product_min_price, 800) << "a normal auction keeps its minimum";
    EXPECT_EQ(p.product_fix_price, 5000);
    EXPECT_EQ(p.product_bid_increment, 50);
    EXPECT_EQ(p.duration, 10);
    EXPECT_EQ(p.product_category_id, 123);
    EXPECT_EQ(p.product_region_id, 20);
    EXPECT_EQ(p.product_country_id, 506);
    EXPECT_EQ(p.product_place, u"Pécs"_s);
    EXPECT_EQ(p.product_delivery_template_id, 501);
    EXPECT_EQ(p.product_remaining_relist, 2);
    EXPECT_EQ(p.product_bestofferminpercent, 0) << "no percent without the best-offer feature";
    EXPECT_EQ(p.product_flag, bq::FlagSiteMarlio);
    EXPECT_EQ(p.product_warranty, 3);
    EXPECT_EQ(p.product_item_template_id, 7);
    ASSERT_TRUE(p.product_image.has_value());
    ASSERT_EQ(p.product_image->size(), 2);
    EXPECT_EQ(p.product_image->at(0).picid, 1);
    EXPECT_EQ(p.product_image->at(0).pic, QByteArray("main"));
    EXPECT_EQ(p.product_image->at(1).picid, 3) << "the third picture keeps its number";
    EXPECT_EQ(p.product_image->at(1).pic, QByteArray("third"));
    ASSERT_EQ(p.product_csp.size(), 2);
    EXPECT_EQ(p.product_csp.at(1).csp_id, 4);
    EXPECT_EQ(p.product_csp.at(1).csp_value, u"piros"_s);
}

TEST_F(UploadListingTest, FeatureAndAuctionRules)
{
    const bq::marlioproduct withFeatures
        = product(listing({{u"Features"_s, bq::FeatSubtitle | bq::FeatBestOffer | bq::FeatBold}}));
    EXPECT_EQ(withFeatures.product_subtitle, u"kézzel festett"_s);
    EXPECT_EQ(withFeatures.product_bestofferminpercent, 80);
    EXPECT_EQ(withFeatures.product_feature, bq::FeatSubtitle | bq::FeatBestOffer | bq::FeatBold);
    ASSERT_TRUE(withFeatures.product_image.has_value()) << "the picture array is always assigned";
    // With no picture columns set, product_image holds an empty list rather than no list.
    EXPECT_TRUE(withFeatures.product_image->isEmpty());

    const bq::marlioproduct dutch = product(listing({{u"AuktionType"_s, bq::AuctionDutch}}));
    // For a Dutch auction the default minimum of 800 is raised to the start price of 1000, while
    // 1500 is kept as it is.
    EXPECT_EQ(dutch.product_min_price, 1000) << "a Dutch minimum below the start is raised to it";
    const bq::marlioproduct dutchAbove
        = product(listing({{u"AuktionType"_s, bq::AuctionDutch}, {u"ProductMinPrice"_s, 1500}}));
    EXPECT_EQ(dutchAbove.product_min_price, 1500);

    // A missing id is not an error: the result is ok, holding an empty optional.
    const auto gone = bq::ReadUploadListing(db.connection.database(), 9999);
    ASSERT_TRUE(gone.ok());
    EXPECT_FALSE(gone.value().has_value());
}

} // namespace
