/*
 * Checks the fee calculation on in-memory listings. plain() builds a baseline listing that each
 * case adjusts through a callback. CalculateFees() turns the listings, the category fee classes
 * and a user feature value into an estimate. FeeMessageLines() and FeeMessage() render that
 * estimate as text lines. The parameterised cases only require each expected line to appear
 * somewhere, while FeeMessageTest pins the full layout line by line. FeeEstimateRunTest goes
 * through a real listings database to check that EstimateFees() orders the selection by the given
 * sort and yields the same fee rows for both orders.
 */
#include "fees/FeeCalculation.h"
#include "core/ListingCodes.h"
#include "core/MessageTable.h"
#include "core/ScriptedInteraction.h"
#include "fees/FeeEstimateRun.h"
#include "refdata/ReferenceLists.h"
#include "support/ListingsDatabase.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Category 70 stands for a sub-category of 60, as the class list derives it.
const QList<bq::CategoryFeeClass> kFeeClasses = {{60, 500}, {70, 500}, {55, 0}, {1370, 300}};

// A normal auction of one piece for 3000 Ft, no features, no paid category, Marlio only.
bq::FeeListing plain(std::function<void(bq::FeeListing&)> change = {})
{
    bq::FeeListing listing;
    listing.id = 1;
    listing.state = u"c"_s;
    // Category 11 is absent from kFeeClasses, so the baseline pays no category fee.
    listing.category = 11;
    listing.auctionType = bq::AuctionNormal;
    listing.productFlag = bq::FlagSiteMarlio;
    listing.minimumPrice = 3000;
    listing.startPrice = 3000;
    listing.quantity = 1;
    listing.duration = 10;
    // The callback runs last, so it can override any field set above.
    if (change)
        change(listing);
    return listing;
}

// One parameterised case: name is printed on failure, listings and userFeature go to
// CalculateFees(), and each of expectedLines must appear among the rendered lines, in any order.
struct FeeCase {
    const char* name;
    QList<bq::FeeListing> listings;
    qint32 userFeature;
    QStringList expectedLines;
};

class FeeCalculationTest : public ::testing::TestWithParam<FeeCase> {
protected:
    // Fills the shared message table before every case; the rendered lines are matched against the
    // texts it holds.
    void SetUp() override { bq::FillMessageTable(bq::Messages(), u"hu"_s, u"http://127.0.0.1:8765"_s); }
};

TEST_P(FeeCalculationTest, WritesTheExpectedLines)
{
    const FeeCase& c = GetParam();
    // Only presence is checked, so extra lines or a different order do not fail a case. On failure
    // the whole rendered text is printed.
    const QStringList lines = bq::FeeMessageLines(bq::CalculateFees(c.listings, kFeeClasses, c.userFeature));
    for (const QString& expected : c.expectedLines)
        EXPECT_TRUE(lines.contains(expected)) << c.name << ": " << expected.toStdString() << "\nin:\n"
                                              << lines.join(u'\n').toStdString();
}

// Worked numbers from the cases below. The baseline at 3000 Ft pays 5 Ft, doubled to 10 Ft on both
// sites. 50000 Ft for 21 days pays 30 Ft, or 3 Ft when userFeature is 2. Category 60 charges 500
// Ft per piece per site: 3 pieces on 2 sites give 3000 Ft, with no upload fee.
const QList<FeeCase> kCases = {
    {"plain listing pays the graded fee", {plain()}, 0, {u"1db Feltöltési díj - 5 Ft."_s, u"Összesen: 5 Ft."_s}},
    {"both sites pay twice",
     {plain([](auto& l) { l.productFlag = bq::FlagSiteMarlio | bq::FlagSiteKufrix; })},
     0,
     {u"1db Feltöltési díj - 10 Ft."_s}},
    {"no site flag goes to Marlio",
     {plain([](auto& l) { l.productFlag = 0; })},
     0,
     {u"1db Feltöltési díj - 5 Ft."_s, u"0db Minimálár* (Kufrix) - 0 Ft."_s}},
    {"no reserve counts but costs nothing",
     {plain([](auto& l) { l.minimumPrice = 0; })},
     0,
     {u"1db Feltöltési díj - 0 Ft."_s, u"Összesen: 0 Ft."_s}},
    {"21 days with user feature bit 2 pays the flat fee",
     {plain([](auto& l) {
         l.duration = 21;
         // Same duration and prices as the next case; only userFeature differs, which isolates its
         // effect.
         l.minimumPrice = l.startPrice = 50000;
     })},
     2,
     {u"1db Feltöltési díj - 3 Ft."_s}},
    {"21 days without the user feature is graded",
     {plain([](auto& l) {
         l.duration = 21;
         l.minimumPrice = l.startPrice = 50000;
     })},
     0,
     {u"1db Feltöltési díj - 30 Ft."_s}},
    {"paid category, three pieces, both sites",
     {plain([](auto& l) {
         l.category = 60;
         l.quantity = 3;
         l.productFlag = bq::FlagSiteMarlio | bq::FlagSiteKufrix;
     })},
     0,
     {u"1db Fizetős feltöltés - 3000 Ft."_s, u"0db Feltöltési díj - 0 Ft."_s, u"Összesen: 3000 Ft."_s}},
    {"sub-category of 60 is charged as 60",
     {plain([](auto& l) { l.category = 70; })},
     0,
     {u"1db Fizetős feltöltés - 500 Ft."_s}},
    {"category 55 counts with amount 0 and no upload fee",
     {plain([](auto& l) { l.category = 55; })},
     0,
     {u"1db Fizetős feltöltés - 0 Ft."_s, u"0db Feltöltési díj - 0 Ft."_s, u"Összesen: 0 Ft."_s}},
    {"hidden minimum on both sites",
     {plain([](auto& l) {
         // A start price below the minimum hides the minimum. The charge is 120 Ft on Marlio and
         // 140 Ft on Kufrix; the 270 Ft total also includes the 10 Ft upload fee for two sites.
         l.startPrice = 1000;
         l.minimumPrice = 1500;
         l.productFlag = bq::FlagSiteMarlio | bq::FlagSiteKufrix;
     })},
     0,
     {u"1db Minimálár* (Marlio) - 120 Ft."_s, u"1db Minimálár* (Kufrix) - 140 Ft."_s, u"Összesen: 270 Ft."_s}},
    {"hidden minimum is only for normal auctions",
     {plain([](auto& l) {
         // A Dutch auction with the same prices: the hidden-minimum row stays at 0.
         l.auctionType = bq::AuctionDutch;
         l.startPrice = 1000;
         l.minimumPrice = 1500;
     })},
     0,
     {u"0db Minimálár* (Marlio) - 0 Ft."_s}},
    {"Kufrix subtitle bit on a Marlio listing is charged on the Marlio line",
     {plain([](auto& l) { l.features = bq::FeatSubtitleKufrix; })},
     0,
     {u"1db Alcím (Marlio) - 100 Ft."_s, u"0db Alcím (Kufrix) - 0 Ft."_s, u"Összesen: 105 Ft."_s}},
    {"both subtitle bits on both sites count once per site",
     {plain([](auto& l) {
         l.features = bq::FeatSubtitle | bq::FeatSubtitleKufrix;
         l.productFlag = bq::FlagSiteMarlio | bq::FlagSiteKufrix;
     })},
     0,
     {u"1db Alcím (Marlio) - 100 Ft."_s, u"1db Alcím (Kufrix) - 100 Ft."_s}},
    {"two listings hiding bidders",
     {plain([](auto& l) { l.features = bq::FeatHideBidders; }),
      plain([](auto& l) { l.features = bq::FeatHideBidders; })},
     0,
     {u"2db Licitálók elrejtése (Marlio) - 100 Ft."_s}},
    {"exchange rows have bare labels",
     {plain([](auto& l) { l.features = bq::FeatExchangeKufrix | bq::FeatExchangeLimitKufrix; }),
      plain([](auto& l) { l.features = bq::FeatExchangeKufrix; })},
     0,
     {u"2Cseretermék60 Ft."_s, u"1Értéklimitált cseretermék0 Ft."_s}},
    {"per-site rows are charged by their bit alone",
     {plain([](auto& l) { l.features = bq::FeatMainPageKufrix | bq::FeatClosedAuction | bq::FeatBestOffer; })},
     0,
     {u"1db Főoldali kiemelés (Kufrix) - 990 Ft."_s, u"1db Zárt aukció - 500 Ft."_s, u"1db Én ajánlatom - 0 Ft."_s,
      u"Összesen: 1495 Ft."_s}},
    {"uploaded listings count in N but pay nothing",
     {plain([](auto& l) { l.state = u"a"_s; }), plain()},
     0,
     {u"2 aukcióból"_s, u"1db Feltöltési díj - 5 Ft."_s}},
    {"a large value does not wrap",
     {plain([](auto& l) {
         // 3000000 times 999 would exceed a 32-bit int if price and quantity were multiplied; the
         // upload fee stays at the graded 40 Ft.
         l.minimumPrice = l.startPrice = 3000000;
         l.quantity = 999;
     })},
     0,
     {u"1db Feltöltési díj - 40 Ft."_s}},
    {"a large paid-category amount does not wrap",
     {plain([](auto& l) {
         l.category = 60;
         // 3000000000 is beyond the 32-bit int range, so the quantity field has to hold it as a
         // wider value; 500 Ft each gives 1500000000000 Ft.
         l.quantity = 3000000000LL;
     })},
     0,
     {u"1db Fizetős feltöltés - 1500000000000 Ft."_s}},
};

// Runs WritesTheExpectedLines once for each element of kCases.
INSTANTIATE_TEST_SUITE_P(Cases, FeeCalculationTest, ::testing::ValuesIn(kCases));

TEST(FeeMessageTest, ListsEveryLineInItsOrder)
{
    // This suite has no fixture, so it fills the message table itself.
    bq::FillMessageTable(bq::Messages(), u"hu"_s, u"http://127.0.0.1:8765"_s);
    const QString message = bq::FeeMessage(bq::CalculateFees({plain()}, kFeeClasses, 0));
    const QStringList lines = message.split(u"\r\n"_s);
    ASSERT_EQ(lines.size(), 34); // 2 head lines, 25 rows, 6 closing lines, and the empty rest
    // The head is the listing-count line and an empty line, followed by the first of the 25 rows
    // with a zero count.
    EXPECT_TRUE(message.startsWith(u"1 aukcióból\r\n\r\n0db Félkövér (Marlio) - 0 Ft.\r\n"_s));
    // Row k sits at index k + 1, after the two head lines, so index 10 holds the ninth row.
    EXPECT_EQ(lines.at(10), u"0db Licitálók elrejtése (Marlio) - 0 Ft."_s);
    // The exchange rows at 21 and 22 have no "db", dash or site name, unlike the other rows.
    EXPECT_EQ(lines.at(21), u"0Cseretermék0 Ft."_s);
    EXPECT_EQ(lines.at(22), u"0Értéklimitált cseretermék0 Ft."_s);
    EXPECT_EQ(lines.at(23), u"0db Indulás előtti listázás (Kufrix) - 0 Ft."_s);
    EXPECT_EQ(lines.at(25), u"0db Zárt aukció - 0 Ft."_s);
    EXPECT_EQ(lines.at(26), u"0db Én ajánlatom - 0 Ft."_s);
    EXPECT_EQ(lines.at(27), u"0db Fizetős feltöltés - 0 Ft."_s);
    // The total is the 5 Ft upload fee of the plain listing. The message ends with the asterisk
    // note and a final CRLF.
    EXPECT_TRUE(
        message.endsWith(u"Összesen: 5 Ft.\r\n*Csak akkor fizetendő, ha a max. licit nem éri el a minimumárat\r\n"_s));
}

TEST(FeeEstimateRunTest, WalksTheSelectionInTheListOrderAndGivesTheSameCountsTwice)
{
    bq::FillMessageTable(bq::Messages(), u"hu"_s, u"http://127.0.0.1:8765"_s);
    ListingsDatabase db;
    ASSERT_TRUE(db.created);
    // Rows differ only in title, features and Uploaded state; the value insert() returns serves as
    // the row id in the selections below.
    const auto add = [&db](const QString& title, int features, const QString& state) {
        return db.insert({{u"ProductName"_s, title},
                          {u"ProductMinPrice"_s, 3000},
                          {u"ProductUpsetPrice"_s, 3000},
                          {u"ProductQt"_s, 1},
                          {u"AuktionType"_s, 1},
                          {u"Features"_s, features},
                          {u"Uploaded"_s, state}});
    };
    const qint64 zebra = add(u"Zebra"_s, bq::FeatBold, u"c"_s);
    const qint64 alma = add(u"Alma"_s, bq::FeatBold, u"c"_s);
    const qint64 done = add(u"Kész"_s, bq::FeatBold, u"a"_s);
    bq::ScriptedInteraction ui;

    // The selection includes id 999, which has no row. The working set lists only the three
    // existing ids, sorted by name when the sort text is empty (Alma, Kész, Zebra). listingCount
    // is still 4, equal to the number of requested ids. rowCounts[0], the bold row, counts 2
    // because the uploaded 'Kész' pays nothing.
    const auto first = bq::EstimateFees(db.connection.database(), {zebra, alma, done, 999}, QString(), {}, 0, ui);
    ASSERT_TRUE(first.ok()) << first.errorText().toStdString();
    EXPECT_EQ(first->workingSet, (QList<qint64>{alma, done, zebra}));
    EXPECT_EQ(first->estimate.listingCount, 4);
    EXPECT_EQ(first->estimate.rowCounts[0], 2);
    // Checks the second-to-last progress label; the last step may carry a different one.
    EXPECT_EQ(ui.progress().at(ui.progress().size() - 2).label, u"Folyamatban..."_s);

    const auto second
        = bq::EstimateFees(db.connection.database(), {zebra, alma, done}, u"ProductName DESC"_s, {}, 0, ui);
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(second->workingSet, (QList<qint64>{zebra, done, alma}));
    EXPECT_EQ(bq::FeeMessageLines(second->estimate).mid(2), bq::FeeMessageLines(first->estimate).mid(2));
}

} // namespace
