/*
 * Tests bq::BulkModification on a real listings database created by ListingsDatabase. The
 * reference lists hold a top-level category, one child category, one region and one country. Each
 * test inserts listings and builds a BulkModification over the fixture's connection, field table
 * and lists. It then calls ApplyFields, ApplyHighlights, ApplyCategory or ApplyDescription with
 * the listing IDs and reads the columns back. The table-driven test runs every RowCase on newly
 * inserted listings in the same file. field() turns a caption into the row index the field table
 * gives it.
 */
#include "bulk/BulkModification.h"
#include "bulk/BulkFieldTable.h"
#include "core/ListingCodes.h"
#include "core/MessageTable.h"
#include "refdata/CategoryPropertyStore.h"
#include "refdata/ReferenceLists.h"
#include "support/ListingsDatabase.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The statements of the bulk modification on a real listings file.
class BulkModificationTest : public ::testing::Test {
protected:
    BulkModificationTest()
    {
        // Fills the message table before anything reads it; the captions and error texts expected
        // below are in the language given here.
        bq::FillMessageTable(bq::Messages(), u"hu"_s, u"http://127.0.0.1:8765"_s);
        // Category 1000 has parent 0 and 1003 has parent 1000. Only 1003 is accepted as a target
        // later. reindex() runs after the lists change so lookups see the new entries.
        lists.CategoryList = {{1000, u"Bútor"_s, 0, 0, u'a', 0, {}, 0}, {1003, u"Komód"_s, 1, 1000, u'b', 1, {1}, 1}};
        lists.ParentIdList = {0, 1000};
        lists.RegionList = {{13, u"Pest"_s, 0}};
        lists.CountryList = {{506, u"Magyarország"_s, 0}};
        lists.reindex();
    }

    // A linear search over the table's captions. An unknown caption records a test failure and
    // returns -1, so a misspelt caption fails loudly instead of quietly picking another field.
    int field(const QString& caption) const
    {
        for (qsizetype i = 0; i < table.entries().size(); ++i) {
            if (table.entries().at(i).caption == caption)
                return int(i);
        }
        ADD_FAILURE() << "no field " << caption.toStdString();
        return -1;
    }

    // Builds a new BulkModification on each call, all on the same open connection.
    bq::BulkModification bulk() const { return bq::BulkModification(db.connection.database(), table, lists); }

    ListingsDatabase db;
    bq::BulkFieldTable table;
    bq::ReferenceLists lists;
};

// A case: the listings before, the rows applied to all of them, and the values after.
struct RowCase {
    const char* name;
    QList<QVariantMap> listings;
    // A function rather than a list, so the captions are resolved through field() only when the
    // case runs, inside its SCOPED_TRACE.
    std::function<QList<bq::BulkFieldRow>()> rows;
    // One list of column/value pairs for each inserted listing, in the same order; the values are
    // compared as strings.
    QList<QList<std::pair<QString, QVariant>>> expected; // per listing
};

TEST_F(BulkModificationTest, RowsChangeEverySelectedListingAsTheirKindSays)
{
    const auto row = [this](const QString& caption, const QString& operation, const QString& value) {
        bq::BulkFieldRow r;
        r.field = field(caption);
        r.operation = operation;
        r.value = value;
        return r;
    };
    const int fixedSale = bq::FeatBestOffer;
    // For example, the first case: a start price of 1000 raised by 100 gives 1100. A minimum equal
    // to the old price follows it to 1100, while a minimum of 500 stays at 500.
    const QList<RowCase> cases = {
        {"start price raised: an equal minimum moves with it, a lower one stays",
         {{{u"ProductUpsetPrice"_s, 1000}, {u"ProductMinPrice"_s, 1000}},
          {{u"ProductUpsetPrice"_s, 1000}, {u"ProductMinPrice"_s, 500}}},
         [&] { return QList{row(u"Kikiáltási ár"_s, u"Növel"_s, u"100"_s)}; },
         {{{u"ProductUpsetPrice"_s, 1100}, {u"ProductMinPrice"_s, 1100}},
          {{u"ProductUpsetPrice"_s, 1100}, {u"ProductMinPrice"_s, 500}}}},
        {"quantity multiplied",
         {{{u"ProductQt"_s, 3}}, {{u"ProductQt"_s, 5}}},
         [&] { return QList{row(u"Darabszám"_s, u"Szorzás"_s, u" 2 "_s)}; },
         {{{u"ProductQt"_s, 6}}, {{u"ProductQt"_s, 10}}}},
        {"five-minute steps from 10:00",
         {{}, {}, {}},
         [&] {
             // Three listings get start times five minutes apart: 10:00, 10:05, 10:10. Only the
             // first also has ProductBidStart set to 1.
             bq::BulkFieldRow r = row(u"Aukciók időzítése"_s, u"5 perces eltolással"_s, {});
             r.date = QDate(2030, 6, 1);
             r.time = QTime(10, 0);
             return QList{r};
         },
         {{{u"ProductBidstartDate"_s, u"2030. 06. 01. 10:00:00"_s}, {u"ProductBidStart"_s, 1}},
          {{u"ProductBidstartDate"_s, u"2030. 06. 01. 10:05:00"_s}},
          {{u"ProductBidstartDate"_s, u"2030. 06. 01. 10:10:00"_s}}}},
        {"relist until sold and a duration",
         {{{u"ProductReBidTime"_s, 1}, {u"Duration"_s, 21}}},
         [&] {
             // The "until sold" relist choice is stored as 999 and the "5 nap" duration as 5.
             return QList{row(u"Hosszabítások száma"_s, {}, u"Amíg el nem adom"_s),
                          row(u"Aukció időtartama"_s, {}, u"5 nap"_s)};
         },
         {{{u"ProductReBidTime"_s, 999}, {u"Duration"_s, 5}}}},
        {"a subtitle given: the bit set where there was none, kept where there was one",
         {{{u"Features"_s, 1}}, {{u"Subtitle"_s, u"régi"_s}, {u"Features"_s, 128 | 4}}},
         [&] { return QList{row(u"Alcím"_s, u"Cserél"_s, u"Új"_s)}; },
         {{{u"Subtitle"_s, u"Új"_s}, {u"Features"_s, 129}}, {{u"Subtitle"_s, u"Új"_s}, {u"Features"_s, 132}}}},
        {"a subtitle removed",
         {{{u"Subtitle"_s, u"régi"_s}, {u"Features"_s, 128 | 1}}},
         [&] { return QList{row(u"Alcím"_s, u"Cserél"_s, {})}; },
         {{{u"Subtitle"_s, u""_s}, {u"Features"_s, 1}}}},
        {"best offer 100 %: set where on, turned on for a fixed-price sale, left alone otherwise",
         {{{u"Features"_s, fixedSale}, {u"ProductUpsetPrice"_s, 100}, {u"ProductFixPrice"_s, 900}},
          {{u"ProductUpsetPrice"_s, 500}, {u"ProductMinPrice"_s, 500}, {u"ProductFixPrice"_s, 500}},
          {{u"ProductUpsetPrice"_s, 100}, {u"ProductFixPrice"_s, 500}, {u"BestofferPercent"_s, 0}}},
         [&] {
             // Three listings. The first already has the best-offer feature and gets percent 100,
             // auto-accept 1 and flag 256. The second has equal start, minimum and fixed prices
             // and gets the feature turned on. The third is left at 0 everywhere.
             bq::BulkFieldRow r = row(u"Az én ajánlatom"_s, {}, u"100%"_s);
             r.autoAccept = true;
             return QList{r};
         },
         {{{u"BestofferPercent"_s, 100}, {u"BestofferAutoApp"_s, 1}, {u"ProductFlag"_s, 256}},
          {{u"BestofferPercent"_s, 100}, {u"Features"_s, int(bq::FeatBestOffer)}, {u"ProductFlag"_s, 256}},
          {{u"BestofferPercent"_s, 0}, {u"Features"_s, 0}, {u"ProductFlag"_s, 0}}}},
        {"best offer off",
         {{{u"Features"_s, bq::FeatBestOffer | 1},
           {u"BestofferPercent"_s, 80},
           {u"BestofferAutoApp"_s, 1},
           {u"ProductFlag"_s, 256 | 16}}},
         [&] { return QList{row(u"Az én ajánlatom"_s, {}, u"-- --"_s)}; },
         {{{u"BestofferPercent"_s, 0}, {u"BestofferAutoApp"_s, 0}, {u"Features"_s, 1}, {u"ProductFlag"_s, 16}}}},
        {"find and replace ignores case; warranty and payment by their captions",
         {{{u"ProductName"_s, u"Tölgy KOMÓD, komód"_s}}},
         [&] {
             // Both "KOMÓD" and "komód" are replaced, which shows the search ignores case. The
             // warranty caption "1 év" is stored as 7.
             bq::BulkFieldRow r = row(u"Terméknévben csere"_s, {}, u"szekrény"_s);
             r.find = u"komód"_s;
             return QList{r, row(u"Garancia"_s, {}, u"1 év"_s)};
         },
         {{{u"ProductName"_s, u"Tölgy szekrény, szekrény"_s}, {u"Warranty"_s, 7}}}},
        {"rows without a field or a choice and empty values change nothing",
         {{{u"ProductQt"_s, 3}, {u"Features"_s, int(bq::FeatBestOffer)}, {u"BestofferPercent"_s, 80}}},
         [&] {
             // A row with no field, rows with empty values and a row with no choice are all
             // applied without changing anything; ProductBidStart stays 0.
             return QList{bq::BulkFieldRow{}, row(u"Az én ajánlatom"_s, {}, {}), row(u"Darabszám"_s, u"Érték"_s, {}),
                          row(u"Aukciók időzítése"_s, {}, {})};
         },
         {{{u"ProductQt"_s, 3}, {u"BestofferPercent"_s, 80}, {u"ProductBidStart"_s, 0}}}},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        QList<qint64> ids;
        for (const QVariantMap& listing : c.listings)
            ids.append(db.insert(listing.isEmpty() ? QVariantMap{{u"ProductName"_s, u"x"_s}} : listing));
        const bq::Result<int> changed = bulk().ApplyFields(ids, c.rows());
        ASSERT_TRUE(changed.ok()) << changed.errorText().toStdString();
        // ApplyFields returns the number of listings it changed, which must equal the number of
        // IDs given.
        EXPECT_EQ(*changed, ids.size());
        for (qsizetype i = 0; i < ids.size(); ++i) {
            // The string comparison makes the integer 1100 equal to "1100", whatever type the
            // column returns.
            for (const auto& [column, value] : c.expected.at(i))
                EXPECT_EQ(db.value(ids.at(i), column).toString(), value.toString())
                    << column.toStdString() << " of " << i;
        }
    }
}

TEST_F(BulkModificationTest, AWrongValueOrAFailingListingChangesNoListing)
{
    // The huge quantity of 2000000000 is chosen so that doubling it exceeds the 32-bit signed
    // maximum of 2147483647.
    const qint64 small = db.insert({{u"ProductQt"_s, 2}, {u"ProductUpsetPrice"_s, 10}});
    const qint64 huge = db.insert({{u"ProductQt"_s, 2000000000}, {u"ProductUpsetPrice"_s, 10}});
    bq::BulkFieldRow pasted;
    pasted.field = field(u"Kikiáltási ár"_s);
    pasted.operation = u"Érték"_s;
    pasted.value = u"1 --"_s;
    // "1 --" is not a whole number, so the whole call is refused before either listing changes;
    // both start prices stay 10.
    const bq::Result<int> refused = bulk().ApplyFields({small, huge}, {pasted});
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(refused.errorText().contains(u"nem egész szám"_s)) << refused.errorText().toStdString();
    EXPECT_EQ(db.count(u"ProductUpsetPrice = 10"_s), 2);

    bq::BulkFieldRow doubled;
    doubled.field = field(u"Darabszám"_s);
    doubled.operation = u"Szorzás"_s;
    doubled.value = u"2"_s;
    bq::BulkFieldRow raised = pasted;
    raised.value = u"20"_s;
    // The raised price alone would succeed, but doubling the huge quantity fails. The error names
    // that listing's ID. The small listing, even though it comes first, keeps both its values, so
    // the call changes all or nothing.
    const bq::Result<int> failed = bulk().ApplyFields({small, huge}, {raised, doubled});
    ASSERT_FALSE(failed.ok());
    EXPECT_TRUE(failed.errorText().contains(QString::number(huge))) << failed.errorText().toStdString();
    EXPECT_EQ(db.value(small, u"ProductQt"_s).toInt(), 2);
    EXPECT_EQ(db.value(small, u"ProductUpsetPrice"_s).toInt(), 10);
}

TEST_F(BulkModificationTest, HighlightsKeepTheBitsThePageHasNoBoxFor)
{
    // Feature bits the highlights page offers no box for; they must survive every highlight
    // change.
    const qint32 noBox = bq::FeatSubtitle | bq::FeatBestOffer | bq::FeatExchangeKufrix;
    const qint64 id = db.insert({{u"Features"_s, noBox | bq::FeatBold}, {u"ProductFlag"_s, bq::FlagAdult | 8 | 16}});

    // With no features given, Features stays as it was. ProductFlag keeps FlagAdult, loses 8 and
    // 16, and gains 2, 4 and 512.
    ASSERT_TRUE(bulk().ApplyHighlights({id}, std::nullopt, 2 | 4 | 512).ok());
    EXPECT_EQ(db.value(id, u"Features"_s).toInt(), noBox | bq::FeatBold);
    EXPECT_EQ(db.value(id, u"ProductFlag"_s).toInt(), bq::FlagAdult | 2 | 4 | 512);

    // FeatBold is replaced by the two given bits, while the noBox bits stay.
    ASSERT_TRUE(bulk().ApplyHighlights({id}, bq::FeatClosedAuction | bq::FeatFrame, std::nullopt).ok());
    EXPECT_EQ(db.value(id, u"Features"_s).toInt(), noBox | bq::FeatClosedAuction | bq::FeatFrame);

    // Bits that have no box on the page are refused: FeatSubtitle among the features, 8 among the
    // flags.
    EXPECT_FALSE(bulk().ApplyHighlights({id}, bq::FeatSubtitle, std::nullopt).ok());
    EXPECT_FALSE(bulk().ApplyHighlights({id}, std::nullopt, 4 | 8).ok());
}

TEST_F(BulkModificationTest, CategoryWithItsPropertiesAndTheDescription)
{
    const qint64 a = db.insert({{u"Category"_s, 5}, {u"ProductDesc"_s, u"<p>régi</p>"_s}});
    const qint64 b = db.insert({{u"Category"_s, 6}});
    // 1000 is a top-level category, so the call is refused with the category message and listing a
    // keeps category 5.
    const bq::Result<int> parent = bulk().ApplyCategory({a, b}, 1000, std::nullopt);
    ASSERT_FALSE(parent.ok());
    EXPECT_EQ(parent.errorText(), u"Kérem válasszon ki egy kategóriát!"_s);
    EXPECT_EQ(db.value(a, u"Category"_s).toInt(), 5);

    // Both listings move to 1003, and each stores the given property list, which is read back here
    // for b.
    ASSERT_TRUE(bulk().ApplyCategory({a, b}, 1003, bq::SelectedPropertyList{{1, u"103"_s}}).ok());
    EXPECT_EQ(db.count(u"Category = 1003"_s), 2);
    const bq::Result<bq::SelectedPropertyList> stored
        = bq::CategoryPropertyStore(db.connection.database()).GetCspFromTable(b);
    ASSERT_TRUE(stored.ok());
    EXPECT_EQ(*stored, (bq::SelectedPropertyList{{1, u"103"_s}}));

    // BodyMarkup keeps only what lies between the body tags, whatever their case and attributes.
    const QString added = bq::BodyMarkup(u"<html><BODY class=\"x\"><b>új</b></BODY></HTML>"_s);
    EXPECT_EQ(added, u"<b>új</b>"_s);
    ASSERT_TRUE(bulk().ApplyDescription({a}, bq::DescriptionChange::Prepend, added).ok());
    EXPECT_EQ(db.value(a, u"ProductDesc"_s).toString(), u"<b>új</b><p>régi</p>"_s);
    // Appending to b, which has no description, gives just the appended text.
    ASSERT_TRUE(bulk().ApplyDescription({a, b}, bq::DescriptionChange::Append, u"!"_s).ok());
    EXPECT_EQ(db.value(a, u"ProductDesc"_s).toString(), u"<b>új</b><p>régi</p>!"_s);
    EXPECT_EQ(db.value(b, u"ProductDesc"_s).toString(), u"!"_s);
    ASSERT_TRUE(bulk().ApplyDescription({a}, bq::DescriptionChange::Replace, u"<i>x</i>"_s).ok());
    EXPECT_EQ(db.value(a, u"ProductDesc"_s).toString(), u"<i>x</i>"_s);
}

} // namespace
