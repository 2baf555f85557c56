/*
 * Tests the editor's field rules. ControlValuesOf turns stored listing values into control states
 * with the editor's defaults, and ReadListingFields turns control states back into values and
 * validation messages. The feature-box and Budapest district helpers are tested as well. The
 * fixture holds small reference lists and one delivery template, and most tests start from a
 * filled normal auction and change a few controls.
 */
#include "editor/ListingFieldRules.h"
#include "core/ListingCodes.h"
#include "core/MessageTable.h"
#include "core/WarrantyList.h"
#include "editor/EditorChoices.h"
#include "editor/FeatureBoxes.h"
#include "refdata/ReferenceLists.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Passed as the current time to ControlValuesOf so every run shows the same controls.
const QDateTime kNow(QDate(2030, 1, 1), QTime(10, 0));

// The lists of a small marketplace: Hungary and one foreign country, three regions, one
// delivery template.
class ListingFieldRulesTest : public ::testing::Test {
protected:
    // Fills the country, region and delivery-template lists; the warranty list keeps its default
    // contents.
    ListingFieldRulesTest()
    {
        bq::FillMessageTable(bq::Messages(), u"hu"_s, u"http://127.0.0.1:8765"_s);
        refdata.CountryList = {{506, u"Magyarország"_s, 0}, {40, u"Ausztria"_s, 1}};
        refdata.RegionList = {{1, u"Budapest"_s, 0}, {13, u"Pest"_s, 1}, {99, u"Külföld"_s, 2}};
        templates = {{100, u"Posta"_s, u"megjegyzés"_s, {}}};
    }

    bq::EditorLists lists() const { return {refdata, warranty, templates}; }

    // The controls of a new listing after a seller filled in what validation requires.
    bq::EditorControlValues filledNormalAuction() const
    {
        // Starts from the controls of an empty listing so every default is kept, then sets the
        // least that lets read() give no messages.
        bq::EditorControlValues controls = bq::ControlValuesOf(bq::EditorValues{}, lists(), kNow);
        controls.name = u"Rádió"_s;
        controls.categoryId = 7;
        controls.siteMarlio = true;
        controls.regionId = 13;
        controls.regionName = u"Pest"_s;
        controls.deliveryTemplateId = 100;
        controls.auctionType = bq::AuctionNormal;
        controls.startingPriceText = u"1000"_s;
        return controls;
    }

    // Reads with an empty stored listing as the base.
    bq::ListingFieldReading read(const bq::EditorControlValues& controls) const
    {
        return bq::ReadListingFields(bq::EditorValues{}, controls, lists());
    }

    bq::ReferenceLists refdata;
    bq::WarrantyList warranty;
    bq::DeliveryTemplateList templates;
};

TEST_F(ListingFieldRulesTest, ANewListingOpensWithTheDefaultsOfTheEditor)
{
    // Country 506 and region 1 are the first entries of the fixture's lists.
    const bq::EditorControlValues shown = bq::ControlValuesOf(bq::EditorValues{}, lists(), kNow);
    EXPECT_EQ(shown.quantityText, u"1"_s);
    EXPECT_TRUE(shown.startingPriceText.isEmpty() && shown.minimumPriceText.isEmpty() && shown.fixedPriceText.isEmpty()
                && shown.bidIncrementText.isEmpty());
    EXPECT_EQ(shown.relists, 0);
    EXPECT_EQ(shown.duration, 21);
    EXPECT_EQ(shown.warrantyPosition, 0);
    EXPECT_EQ(shown.countryId, 506);
    EXPECT_EQ(shown.regionId, 1);
    EXPECT_TRUE(shown.minimumPricePublic);
    EXPECT_TRUE(shown.buyerPays && !shown.sellerPays);
    EXPECT_TRUE(shown.isUsed && !shown.isNew);
    EXPECT_FALSE(shown.siteMarlio || shown.siteKufrix);
    EXPECT_EQ(shown.auctionType, 0);
    EXPECT_TRUE(shown.startAtUpload);
    EXPECT_FALSE(shown.bestOfferPercent.has_value());
}

// One case: how the seller changes the filled controls, and what the reading must store.
struct ReadingCase {
    const char* name;
    std::function<void(bq::EditorControlValues&)> change;
    std::function<void(const bq::EditorValues&)> expect;
};

TEST_F(ListingFieldRulesTest, ReadsTheControlsWithEveryConversion)
{
    const QList<ReadingCase> cases = {
        {"fixed price 5000 gives the starting and minimum price",
         [](auto& c) {
             c.auctionType = bq::AuctionFixedPrice;
             c.fixedPriceText = u"5 000 Ft"_s;
             c.quantityText = u"3 db"_s;
         },
         [](const auto& v) {
             EXPECT_EQ(v.auctionType, bq::AuctionFixedPrice);
             EXPECT_EQ(v.startingPrice, 5000);
             EXPECT_EQ(v.minimumPrice, 5000);
             EXPECT_EQ(v.fixedPrice, 5000);
             EXPECT_EQ(v.quantity, 3);
         }},
        {"a minimum price below the starting price is raised to it", [](auto& c) { c.minimumPriceText = u"500"_s; },
         [](const auto& v) {
             EXPECT_EQ(v.minimumPrice, 1000);
             EXPECT_EQ(v.auctionType, bq::AuctionNormal);
         }},
        {"best offer 80 with automatic acceptance",
         [](auto& c) {
             c.auctionType = bq::AuctionFixedPrice;
             c.fixedPriceText = u"5000"_s;
             c.bestOfferPercent = 80;
             c.autoAccept = true;
         },
         [](const auto& v) {
             EXPECT_EQ(v.bestOffer, 80);
             EXPECT_TRUE(v.features & bq::FeatBestOffer);
             EXPECT_TRUE(v.flags & bq::FlagBestOfferAutoAccept);
         }},
        {"automatic acceptance without a best offer is dropped", [](auto& c) { c.autoAccept = true; },
         [](const auto& v) {
             EXPECT_EQ(v.bestOffer, 0);
             EXPECT_FALSE(v.features & bq::FeatBestOffer);
             EXPECT_FALSE(v.flags & bq::FlagBestOfferAutoAccept);
         }},
        {"a subtitle for both sites sets the Marlio subtitle bit only",
         [](auto& c) {
             c.siteKufrix = true;
             c.subtitle = u"ingyen posta"_s;
         },
         [](const auto& v) {
             EXPECT_TRUE(v.features & bq::FeatSubtitle);
             EXPECT_FALSE(v.features & bq::FeatSubtitleKufrix);
         }},
        {"a subtitle for Kufrix alone sets the Kufrix subtitle bit",
         [](auto& c) {
             c.siteMarlio = false;
             c.siteKufrix = true;
             c.subtitle = u"x"_s;
         },
         [](const auto& v) { EXPECT_EQ(v.features, bq::FeatSubtitleKufrix); }},
        {"the flags follow the boxes",
         [](auto& c) {
             c.minimumPricePublic = false;
             c.sellerPays = true;
             c.buyerPays = false;
             c.isNew = true;
             c.invoice = true;
         },
         [](const auto& v) {
             // The public-minimum and buyer-pays bits are gone with their boxes, and the Marlio
             // site bit stays from the filled listing.
             EXPECT_EQ(v.flags, bq::FlagSellerPaysDelivery | bq::FlagNew | bq::FlagInvoice | bq::FlagSiteMarlio);
         }},
        {"a chosen start time is written in the short date and long time form",
         [](auto& c) {
             c.startAtUpload = false;
             c.startTime = QDateTime(QDate(2031, 2, 3), QTime(7, 5, 9));
         },
         [](const auto& v) { EXPECT_EQ(v.start, u"2031. 02. 03. 7:05:09"_s); }},
        {"a listing that starts at upload has no start text", [](auto&) {},
         [](const auto& v) { EXPECT_TRUE(v.start.isEmpty()); }},
        {"\"Élettartam garancia\" stores code 10", [](auto& c) { c.warrantyPosition = 8; },
         [](const auto& v) { EXPECT_EQ(v.warrantyCode, 10); }},
    };
    for (const ReadingCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        bq::EditorControlValues controls = filledNormalAuction();
        testCase.change(controls);
        const bq::ListingFieldReading reading = read(controls);
        // Every case must read without a message, so each conversion is checked on a valid
        // listing.
        EXPECT_TRUE(reading.messages.isEmpty()) << reading.messages.join(u'|').toStdString();
        testCase.expect(reading.values);
    }
}

TEST_F(ListingFieldRulesTest, AStoredListingComesBackUnchangedThroughShowingAndReading)
{
    bq::EditorValues stored;
    stored.listingId = 5;
    stored.name = u"Óra"_s;
    stored.categoryId = 7;
    stored.countryId = 506;
    stored.regionId = 13;
    stored.place = u"Vác"_s;
    stored.relists = 7;   // outside the drop-down: kept as an extra item
    stored.duration = 30; // likewise
    stored.start = u"2031. 02. 03. 7:05:09"_s;
    stored.auctionType = bq::AuctionFixedPrice;
    stored.fixedPrice = stored.minimumPrice = stored.startingPrice = 2500;
    stored.quantity = 4;
    stored.bidIncrement = 0;
    stored.flags = bq::FlagMinPricePublic | bq::FlagSellerPaysDelivery | bq::FlagNew | bq::FlagSiteKufrix
        | bq::FlagBestOfferAutoAccept;
    stored.features = bq::FeatBestOffer | bq::FeatBoldKufrix | bq::FeatPreListingKufrix | bq::FeatExchangeKufrix
        | bq::FeatExchangeLimitKufrix;
    stored.bestOffer = 90;
    stored.deliveryTemplateId = 100;
    stored.warrantyCode = 10;

    // Shows the stored values, reads the shown controls back with the stored listing as the base,
    // and expects the very same values, the start text and the off-list counts included.
    const bq::ListingFieldReading reading
        = bq::ReadListingFields(stored, bq::ControlValuesOf(stored, lists(), kNow), lists());
    EXPECT_TRUE(reading.messages.isEmpty()) << reading.messages.join(u'|').toStdString();
    EXPECT_EQ(reading.values, stored);
}

TEST_F(ListingFieldRulesTest, StoredValuesOutsideTheListsShowAsTheEditorShowsThem)
{
    bq::EditorValues stored;
    stored.warrantyCode = 2;
    stored.countryId = 40;
    stored.regionId = 99;
    stored.features = bq::FeatPreListing | bq::FeatBold;
    const bq::EditorControlValues shown = bq::ControlValuesOf(stored, lists(), kNow);
    // A warranty code outside the list shows at position 0, while the foreign country and region
    // keep their ids.
    EXPECT_EQ(shown.warrantyPosition, 0);
    EXPECT_EQ(shown.countryId, 40);
    EXPECT_EQ(shown.regionId, 99);
    EXPECT_EQ(shown.checkedFeatureBoxes, QSet<QString>{u"CheckBold"_s}) << "pre-listing needs a start time";

    EXPECT_EQ(bq::RelistChoices(999).size(), 5);
    // A stored count outside the fixed choices is appended as the last choice; likewise 30 days
    // gets the caption "30 nap".
    EXPECT_EQ(bq::RelistChoices(7).last().value, 7);
    EXPECT_EQ(bq::DurationChoices(21).size(), 13);
    EXPECT_EQ(bq::DurationChoices(30).last().caption, u"30 nap"_s);
    EXPECT_EQ(bq::BestOfferChoices().size(), 26);
}

TEST_F(ListingFieldRulesTest, EveryFeatureBoxSetsItsBitsAndTheLimitedExchangeBoth)
{
    QSet<QString> all;
    qint32 expected = 0;
    // Each box alone composes to exactly its bits, and all boxes together compose to the OR of
    // them all.
    for (const bq::FeatureBox& box : bq::FeatureBoxes()) {
        all.insert(box.objectName);
        expected |= box.bits;
        EXPECT_EQ(bq::ComposeFeatures({box.objectName}, 0), box.bits) << box.objectName.data();
    }
    EXPECT_EQ(bq::ComposeFeatures(all, 0), expected);
    // The limited-exchange box sets both the exchange bit and the limit bit.
    EXPECT_EQ(bq::ComposeFeatures({u"CheckKufrixSwappingPossibleWithLimit"_s}, 0),
              bq::FeatExchangeKufrix | bq::FeatExchangeLimitKufrix);
    // Reading back the OR of every box's bits ticks every box.
    EXPECT_EQ(bq::CheckedFeatureBoxes(expected, true), all);
    // No box carries the subtitle bits, which follow the subtitle text, nor FeatPendraPayment.
    EXPECT_EQ(expected & (bq::FeatSubtitle | bq::FeatSubtitleKufrix | bq::FeatPendraPayment), 0);
}

TEST_F(ListingFieldRulesTest, ValidationCollectsEveryFailingRuleInOrder)
{
    const bq::MessageTable& texts = bq::Messages();
    struct Case {
        const char* name;
        std::function<void(bq::EditorControlValues&)> change;
        QStringList messages;
    };
    const QList<Case> cases = {
        {"a fixed-price listing without a fixed price",
         [](auto& c) { c.auctionType = bq::AuctionFixedPrice; },
         {texts.editorFixPriceInvalid, texts.fixPriceOneForintNotAllowed}},
        {"nothing chosen at all",
         [](auto& c) {
             c.countryId.reset();
             c.regionId.reset();
             c.regionName.clear();
             c.siteMarlio = false;
             c.deliveryTemplateId.reset();
             c.isUsed = false;
             c.buyerPays = false;
             c.auctionType = 0;
             c.startingPriceText.clear();
             // -1 stands for no relist count chosen.
             c.relists = -1;
         },
         {texts.editorCountryMissing, texts.editorSiteRequired, texts.editorRegionMissing,
          texts.editorDeliveryTemplateMissing, texts.editorProductTypeMissing, texts.editorDeliveryPayerMissing,
          texts.editorAuctionTypeMissing, texts.editorStartPriceInvalid, texts.editorRelistCountInvalid}},
        {"a closed 1 Ft auction without a minimum price",
         [](auto& c) {
             // A 1 Ft start with the closed-auction box ticked and no minimum price.
             c.startingPriceText = u"1"_s;
             c.checkedFeatureBoxes = {u"CheckClosed"_s};
         },
         {texts.closedAuctionOneForintNotAllowed}},
        {"amounts that do not fit 32 bits are refused, not wrapped",
         [](auto& c) {
             // 4294967297 is 2^32 + 1, which would wrap to 1, and 3000000000 is above 2^31 − 1.
             c.quantityText = u"4294967297"_s;
             c.startingPriceText = u"3000000000"_s;
             c.fixedPriceText = u"99999999999"_s;
         },
         {texts.editorQuantityInvalid, texts.editorStartPriceInvalid, texts.editorFixPriceInvalid}},
        {"letters in a price are no price",
         [](auto& c) { c.bidIncrementText = u"10x"_s; },
         {texts.editorBidIncrementInvalid}},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        bq::EditorControlValues controls = filledNormalAuction();
        testCase.change(controls);
        // Compares the whole message list, so both order and count matter.
        EXPECT_EQ(read(controls).messages, testCase.messages);
    }
}

TEST_F(ListingFieldRulesTest, InBudapestOnlyDistrictsAreAPlace)
{
    const QString budapest = u"Budapest"_s;
    // Districts I. to XXIII. with an upper-case Roman numeral and a period pass, and outside
    // Budapest any place passes.
    EXPECT_TRUE(bq::BudapestDistrictMessage(budapest, u"XXIII. kerület"_s).isEmpty());
    EXPECT_TRUE(bq::BudapestDistrictMessage(budapest, u"I. kerület"_s).isEmpty());
    EXPECT_TRUE(bq::BudapestDistrictMessage(u"Pest"_s, u"Vác"_s).isEmpty());
    // District XXIV., lower case, a missing period and an empty place are all refused with the
    // same text.
    for (const QString& refused : {u"XXIV. kerület"_s, u"xiii. kerület"_s, u"XIII kerület"_s, QString()}) {
        EXPECT_EQ(
            bq::BudapestDistrictMessage(budapest, refused),
            u"Budapesten belül csak kerületeket adhat meg!\n\rformátum: \"I. kerület\", azaz a kerület száma nagy római szám!"_s)
            << refused.toStdString();
    }
    // Reading the controls applies the same check and gives just that message for Vác in Budapest.
    bq::EditorControlValues controls = filledNormalAuction();
    controls.regionId = 1;
    controls.regionName = budapest;
    controls.placeText = u"Vác"_s;
    EXPECT_EQ(read(controls).messages, QStringList{bq::BudapestDistrictMessage(budapest, u"Vác"_s)});
}

} // namespace
