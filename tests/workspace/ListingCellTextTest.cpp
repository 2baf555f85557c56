/*
 * Checks ListingCellText, which turns stored listing values into shown text and tooltips using
 * reference lists, delivery templates and a warranty list. The fixture builds a two-level category
 * tree, one country, one region and one delivery template. The message table is filled in
 * Hungarian once for the whole suite. A parameterized test compares shown texts, and two fixture
 * tests cover tooltips and right alignment.
 */
#include "workspace/ListingCellText.h"
#include "core/MessageTable.h"
#include "core/WarrantyList.h"
#include "refdata/ReferenceLists.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One display case. The name becomes the suffix of the generated test name through the lambda at
// the end of the instantiation.
struct CellCase {
    const char* name;
    QString field;
    QVariant stored;
    QString shown;
};

class ListingCellTextTest : public ::testing::TestWithParam<CellCase> {
public:
    // Runs once before every case of the suite, rather than once per case.
    static void SetUpTestSuite() { bq::FillMessageTable(bq::Messages(), u"hu"_s, u"http://127.0.0.1:8765"_s); }

protected:
    ListingCellTextTest()
    {
        bq::CategoryEntry books;
        books.id = 1024;
        books.name = u"Könyv"_s;
        bq::CategoryEntry novels;
        novels.id = 1030;
        novels.name = u"Regény"_s;
        // Regény is a child of Könyv, which the tooltip test reads as its parent category.
        novels.parentId = 1024;
        lists.CategoryList = {books, novels};
        lists.CountryList = {{506, u"Magyarország"_s, 0}};
        lists.RegionList = {{19, u"Pest"_s, 0}};
        // The lists are reindexed after they are filled and before any lookup through cells.
        lists.reindex();
        bq::DeliveryTemplate post;
        post.id = 1;
        post.name = u"Posta"_s;
        templates = {post};
    }

    bq::ReferenceLists lists;
    bq::DeliveryTemplateList templates;
    bq::WarrantyList warranty;
    // Declared after lists, templates and warranty, so those members are already built when cells
    // is constructed.
    bq::ListingCellText cells{lists, templates, warranty};
};

TEST_P(ListingCellTextTest, ShowsNamesAndAmountsInPlaceOfStoredCodes)
{
    EXPECT_EQ(cells.display(GetParam().field, GetParam().stored), GetParam().shown);
}

// The shown texts as a seller words them; codes that name nothing known show as stored.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListingCellTextTest,
    ::testing::Values(
        CellCase{"category", u"Category"_s, 1024, u"Könyv"_s}, CellCase{"unknown_category", u"Category"_s, 77, u"77"_s},
        CellCase{"country", u"Country"_s, 506, u"Magyarország"_s}, CellCase{"county", u"region"_s, 19, u"Pest"_s},
        CellCase{"delivery_template", u"Payment"_s, 1, u"Posta"_s},
        CellCase{"duration", u"Duration"_s, 10, u"10 nap"_s},
        CellCase{"relists_until_sold", u"ProductReBidTime"_s, 999, u"Amíg el nem adom"_s},
        CellCase{"relists", u"ProductReBidTime"_s, 2, u"2"_s}, CellCase{"warranty", u"Warranty"_s, 4, u"1 hónap"_s},
        CellCase{"warranty_code_2", u"Warranty"_s, 2, u"Nincs"_s},
        CellCase{"auction_type", u"AuktionType"_s, 3, u"Fix áras értékesítés"_s},
        CellCase{"state", u"Uploaded"_s, u"c"_s, u"Feltöltésre vár"_s},
        CellCase{"price", u"ProductFixPrice"_s, 1234567, u"1\u00A0234\u00A0567\u00A0Ft"_s},
        CellCase{"small_price", u"ProductMinPrice"_s, 500, u"500\u00A0Ft"_s},
        CellCase{"price_not_a_number", u"ProductUpsetPrice"_s, u"abc"_s, u"abc"_s},
        CellCase{"sale_price", u"ProductPrice"_s, -1500, u"-1\u00A0500\u00A0Ft"_s},
        CellCase{"plain_text", u"ProductName"_s, u"Régi váza"_s, u"Régi váza"_s},
        CellCase{"empty", u"Category"_s, QVariant(), QString()}),
    [](const ::testing::TestParamInfo<CellCase>& info) { return std::string(info.param.name); });

TEST_F(ListingCellTextTest, HoverShowsTheParentCategoryAndLongTexts)
{
    // A child category's tooltip names its parent. A top-level category has none.
    EXPECT_EQ(cells.toolTip(u"Category"_s, 1030), u"Könyv"_s);
    EXPECT_EQ(cells.toolTip(u"Category"_s, 1024), QString());
    const QString fault = u"Nincs kategória megadva! Nincs garancia megadva!"_s;
    // The Mistake tooltip repeats the text even when it is short. A short ProductName gets no
    // tooltip.
    EXPECT_EQ(cells.toolTip(u"Mistake"_s, fault), fault);
    EXPECT_EQ(cells.toolTip(u"Mistake"_s, u"Rövid!"_s), u"Rövid!"_s);
    EXPECT_EQ(cells.toolTip(u"ProductName"_s, u"rövid"_s), QString());
}

TEST_F(ListingCellTextTest, OnlyAmountsAlignRight)
{
    // The field name matches regardless of letter case.
    EXPECT_TRUE(bq::ListingCellText::isAmount(u"productfixprice"_s));
    EXPECT_TRUE(bq::ListingCellText::isAmount(u"ShippingCost"_s));
    EXPECT_FALSE(bq::ListingCellText::isAmount(u"ProductQt"_s));
}

} // namespace
