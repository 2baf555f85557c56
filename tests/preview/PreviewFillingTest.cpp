/*
 * Tests FillPreview(), which expands the <@name@> placeholders of a page template. Its inputs are
 * a listing, the reference lists, delivery templates and warranty list, and a context of user
 * name, image base address, current time and output folder. The fixture builds one listing with a
 * bid box and no buy-now box, plus matching reference data. fill() runs FillPreview() on
 * kTemplate, where each placeholder is wrapped in {NAME: … :NAME} markers; section() cuts these
 * out so every expansion is checked on its own. Cases that change the listing restore it
 * afterwards, and the picture test reads the thumbnails FillPreview() writes into the fixture's
 * temporary folder.
 */
#include "preview/PreviewFilling.h"
#include "core/DateTimeText.h"
#include "core/ListingCodes.h"
#include "core/WarrantyList.h"
#include "editor/pictures/ReadJpegSize.h"
#include "refdata/ReferenceLists.h"
#include "support/TestJpeg.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Every placeholder between markers "{NAME:" and ":NAME}", so each step's result can be read
// apart. No main-picture placeholders: the picture placeholders stay as they are.
const QString kTemplate = u"{T:<@title@>:T}{S:<@subtitle@>:S}{C:<@closedauktion@>:C}{B1:<@bidboxpart1@>:B1}"
                          "{B2:<@bidboxpart2@>:B2}{Q:<@bidquantity@>:Q}{B3:<@bidboxpart3@>:B3}"
                          "{SP:<@showstartprice@>:SP}{F:<@fivemin@>:F}{U:<@user@>:U}{R:<@region@>:R}"
                          "{CAT:<@category@>:CAT}{PQ:<@product_quantity@>:PQ}{ST:<@product_state_desc@>:ST}"
                          "{SD:<@product_start_date@>:SD}{ED:<@product_end_date@>:ED}"
                          "{DC:<@product_delivery_cost_desc@>:DC}{DT:<@product_delivery_types_desc@>:DT}"
                          "{DD:<@delivery_template_description@>:DD}{DTB:<@delivery_template@>:DTB}"
                          "{W:<@product_warranty_text@>:W}{CSP:<@product_csp@>:CSP}{PL:<@product_place@>:PL}"
                          "{P1:<@smallpic1@>:P1}{SS1:<@smallsmallpic1@>:SS1}{D:<@product_description@>:D}"_s;

// Texts by which the fragments are recognised.
const auto kBidBox = u"Legkisebb ajánlható ár:"_s;
// Each text is looked for in one chosen section only, as in "B2:" + kBuyNowBox, so a match
// elsewhere on the page does not satisfy a case.
const auto kBuyNowBox = u"button_buynow.jpg"_s;
const auto kFixedPriceLabel = u"icon_fix_price.gif\" alt=\"Villámár\" />"_s;
const auto kWatchBlock = u"padding:6px 23px 0px 10px"_s;
const auto kBuyNowLabel = u"Vegye meg<br />villámáron:"_s;
const auto kBestOfferTable = u"icon_bestoffer.gif"_s;
const auto kNoMinimum = u"Nincs minimálár!"_s;
const auto kSeveralPieces = u"icon_dutch.gif"_s;
const auto kPieceCounter = u"id=\"numitems\""_s;

// Finds the first "{NAME:" and the first ":NAME}" and returns the text between them, skipping
// name.size() + 2 characters. For "T" on "{T:x:T}", start is 0 and end is 4, so the text begins at
// 3 with length 4 - 0 - 1 - 2 = 1, giving "x". The colons keep "S" from matching "{SP:". A missing
// marker yields "<missing>".
QString section(const QString& page, const QString& name)
{
    const qsizetype start = page.indexOf(u'{' + name + u':');
    const qsizetype end = page.indexOf(u':' + name + u'}');
    if (start < 0 || end < 0)
        return u"<missing>"_s;
    return page.mid(start + name.size() + 2, end - start - name.size() - 2);
}

class PreviewFillingTest : public ::testing::Test {
protected:
    PreviewFillingTest()
    {
        // Region 13, category 1003 and template 501 are the ids the listing below refers to; the
        // delivery test later swaps them for unknown ids.
        refdata.RegionList = {{13, u"Pest"_s, 0}};
        refdata.CategoryList = {{1003, u"Szekrény, komód"_s, 0, 0, u'b', 1, {1}, 0}};
        // Property 1 has values listed by id, property 2 has none. The listing later gives 1 the
        // id "103" and 2 free text; the CSP section shows the looked-up name "Tölgy" and the text
        // as written.
        refdata.PropertyDefinitionList
            = {{1, u"Anyag"_s, 1, 0, {{101, u"Fenyő"_s}, {103, u"Tölgy"_s}}}, {2, u"Szélesség"_s, 0, 0, {}}};
        refdata.reindex();
        // The description contains < and >, which the DD section expects escaped.
        bq::DeliveryTemplate two{501, u"Futár"_s, u"Hétköznap <9-17>"_s, {}};
        two.items = {{1, 1, u"A"_s, 1500, 0, 2, 1200, 0, 20000, 0}, {2, 2, u"B"_s, 900, 0, 3, 800, 0, 10000, 500}};
        deliveryTemplates = {two};
        // A listing with a bid box and no buy-now box.
        listing.values.name = u"Tölgy komód"_s;
        listing.values.quantity = 1;
        listing.values.startingPrice = 1000;
        listing.values.minimumPrice = 1000;
        listing.values.duration = 10;
        listing.values.regionId = 13;
        listing.values.categoryId = 1003;
        listing.values.deliveryTemplateId = 501;
        // Code 7 is looked up in the default-built warranty list. The W section expects "1 év" for
        // it and an empty text for code 2.
        listing.values.warrantyCode = 7;
        // The SD section echoes this text; ED comes out ten days later, matching duration 10.
        listing.values.start = u"2030. 01. 01. 10:00:00"_s;
    }

    // Builds the context anew on each call from the current now, so a test can change now between
    // calls. A failed fill records a test failure and returns an empty page.
    QString fill(const QString& document = kTemplate)
    {
        const bq::PreviewContext context{u"kovacsbolt"_s, u"http://kepek.example"_s, now, dir.path()};
        const bq::Result<QString> page
            = bq::FillPreview(document, listing, {refdata, deliveryTemplates, warranty}, context);
        EXPECT_TRUE(page.ok()) << page.errorText().toStdString();
        return page.ok() ? *page : QString();
    }

    QTemporaryDir dir;
    bq::ReferenceLists refdata;
    bq::DeliveryTemplateList deliveryTemplates;
    bq::WarrantyList warranty;
    bq::PreviewListing listing;
    // A fixed clock; it supplies the dates when the start time is "0", as in the second half of
    // the delivery test.
    QDateTime now{QDate(2031, 5, 6), QTime(7, 8, 9)};
};

// Which boxes a listing gets by its prices, quantity and bits.
struct PriceCase {
    // present and absent hold "SECTION:text" entries. They are split at the first colon: the part
    // before it names the section, and everything after it, colons included, is the text to look
    // for.
    const char* name;
    std::function<void(bq::EditorValues&)> set;
    QStringList present;
    QStringList absent;
    QString quantity; // the bid-quantity text, when it matters
};

TEST_F(PreviewFillingTest, PricesQuantityAndBitsChooseTheBoxes)
{
    using V = bq::EditorValues;
    // The baseline listing has start and minimum price 1000 and fixed price 0, so each case
    // changes only what it names.
    const QList<PriceCase> cases = {
        {"fixed-price page with best offer",
         [](V& v) {
             // Start, minimum and fixed price all equal gives a fixed-price page: the buy-now box
             // with the fixed-price label, and no bid box.
             v.startingPrice = v.minimumPrice = v.fixedPrice = 5000;
             v.features = bq::FeatBestOffer;
         },
         {u"B2:"_s + kBuyNowBox, u"B2:"_s + kFixedPriceLabel, u"B2:"_s + kWatchBlock, u"B3:"_s + kBestOfferTable},
         {u"B1:"_s + kBidBox, u"B2:"_s + kBuyNowLabel, u"SP:Kikiáltási ár:"_s},
         {}},
        {"fixed-price page without best offer",
         [](V& v) { v.startingPrice = v.minimumPrice = v.fixedPrice = 5000; },
         {u"B3:<div class=\"pvp-leftcontent-bigrow-container-withbackground\"></div>"_s},
         {u"B3:"_s + kBestOfferTable, u"B1:"_s + kBidBox},
         {}},
        {"fixed price 0",
         [](V&) {},
         {u"B1:"_s + kBidBox, u"SP:Kikiáltási ár:"_s},
         {u"B2:"_s + kBuyNowBox, u"B3:pvp-leftcontent"_s},
         {}},
        {"start 1000 and fixed price 5000",
         [](V& v) { v.fixedPrice = 5000; },
         {u"B1:"_s + kBidBox, u"B2:"_s + kBuyNowBox, u"B2:"_s + kBuyNowLabel, u"SP:Kikiáltási ár:"_s},
         {u"B2:"_s + kFixedPriceLabel, u"B2:"_s + kWatchBlock},
         {}},
        {"quantity 3",
         [](V& v) {
             // Three pieces with start equal to the fixed price and no minimum: the several-pieces
             // icon and the piece counter appear, and Q reads "3 db".
             v.quantity = 3;
             v.startingPrice = v.fixedPrice = 2000;
             v.minimumPrice = 0;
         },
         {u"B2:"_s + kSeveralPieces, u"B2:"_s + kPieceCounter, u"B2:style=\"width:230px;\""_s},
         {u"C:"_s + kNoMinimum},
         u"3 db"_s},
        {"no minimum, closed",
         [](V& v) {
             // With minimum 0 the no-minimum notice goes into C; with quantity 1, Q carries a
             // hidden input before "1 db".
             v.minimumPrice = 0;
             v.features = bq::FeatClosedAuction | bq::FeatFiveMinutes;
         },
         {u"C:"_s + kNoMinimum, u"C:<td>Zárt aukció</td>"_s, u"B1:Minimál ár:"_s, u"B1:Zárt aukció!"_s,
          u"F:Ha az utolsó 5 percben"_s},
         {},
         u"<input type=\"hidden\" name=\"numitens\" value=\"1\" /> 1 db"_s},
    };
    // Each case starts from the fixture listing and restores it after filling, so one case's
    // changes never leak into the next.
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(c.name);
        const bq::EditorValues plain = listing.values;
        c.set(listing.values);
        const QString page = fill();
        listing.values = plain;
        for (const QString& expected : c.present) {
            EXPECT_TRUE(section(page, expected.section(u':', 0, 0)).contains(expected.section(u':', 1)))
                << expected.toStdString();
        }
        for (const QString& unexpected : c.absent) {
            EXPECT_FALSE(section(page, unexpected.section(u':', 0, 0)).contains(unexpected.section(u':', 1)))
                << unexpected.toStdString();
        }
        if (!c.quantity.isEmpty()) {
            EXPECT_EQ(section(page, u"Q"_s), c.quantity);
        }
        // These placeholders are not in kTemplate, so they could only come from inserted
        // fragments; the checks require those to be expanded as well.
        EXPECT_FALSE(page.contains(u"<@closedauktion"_s));
        EXPECT_FALSE(page.contains(u"<@bestofferstuff@>"_s));
        EXPECT_FALSE(page.contains(u"<@numitems@>"_s));
        EXPECT_FALSE(page.contains(u"<@product_fix_price@>"_s));
    }
}

TEST_F(PreviewFillingTest, NamesDeliveryWarrantyPropertiesAndDatesOfTheListing)
{
    // The new-item flag and seller-paid delivery choose the ST and DC texts checked below.
    listing.values.flags = bq::FlagNew | bq::FlagSellerPaysDelivery;
    // Property 99 is not defined in the reference lists, and the CSP table below leaves it out.
    listing.properties = {{1, u"103"_s}, {2, u"80 cm"_s}, {99, u"ismeretlen"_s}};
    const QString page = fill();
    EXPECT_EQ(section(page, u"U"_s), u"kovacsbolt"_s);
    EXPECT_EQ(section(page, u"R"_s), u"Pest"_s);
    EXPECT_EQ(section(page, u"CAT"_s), u"Szekrény, komód"_s);
    EXPECT_EQ(section(page, u"ST"_s), u"Új"_s);
    EXPECT_EQ(section(page, u"DC"_s), u"Eladó"_s);
    EXPECT_EQ(section(page, u"W"_s), u"1 év"_s);
    // Each delivery name is followed by ", ", so the text ends in a separator.
    EXPECT_EQ(section(page, u"DT"_s), u"A, B, "_s);
    EXPECT_EQ(section(page, u"DTB"_s),
              u"<tr><td>A</td><td>1500 Ft/db </td><td>2. db-tól 1200 Ft/db</td><td>20000 Ft-tól 0 Ft</td></tr>"
              "<tr><td>B</td><td>900 Ft/db </td><td>3. db-tól 800 Ft/db</td><td>10000 Ft-tól 500 Ft</td></tr>"_s);
    EXPECT_EQ(section(page, u"DD"_s),
              u"<strong class=\"white\">További információk a termék szállításával kapcsolatban:</strong><br />"
              "Hétköznap &lt;9-17&gt;"_s);
    EXPECT_EQ(section(page, u"CSP"_s),
              u"<table class=\"csp\"><tbody><tr><th>Anyag</th><td>Tölgy</td></tr>"
              "<tr><th>Szélesség</th><td>80 cm</td></tr></tbody></table>"_s);
    EXPECT_EQ(section(page, u"SD"_s), u"2030. 01. 01. 10:00:00"_s);
    // ED is the start plus the 10-day duration: 2030. 01. 01. becomes 2030. 01. 11., at the same
    // time of day.
    EXPECT_EQ(section(page, u"ED"_s), u"2030. 01. 11. 10:00:00"_s);
    // Without any picture placeholder of the main slot the others stay.
    EXPECT_EQ(section(page, u"P1"_s), u"<@smallpic1@>"_s);
    EXPECT_EQ(section(page, u"SS1"_s), u"<@smallsmallpic1@>"_s);

    // Unknown region, category, template and warranty code; a start time "0".
    listing.values.regionId = 99;
    listing.values.categoryId = 98;
    listing.values.deliveryTemplateId = 97;
    listing.values.warrantyCode = 2;
    listing.values.start = u"0"_s;
    // With start "0" the dates come from now and carry no time: 2031. 05. 06. plus 10 days gives
    // 2031. 05. 16.
    now = QDateTime(QDate(2031, 5, 6), QTime(0, 0));
    const QString unknown = fill();
    // An unknown region gets a fallback text, while the other unknown lookups below come out
    // empty.
    EXPECT_EQ(section(unknown, u"R"_s), u"Nincs megadva"_s);
    for (const char* empty : {"CAT", "DT", "DD", "DTB", "W"})
        EXPECT_EQ(section(unknown, QString::fromLatin1(empty)), QString()) << empty;
    EXPECT_EQ(section(unknown, u"SD"_s), u"2031. 05. 06."_s);
    EXPECT_EQ(section(unknown, u"ED"_s), u"2031. 05. 16."_s);
}

TEST_F(PreviewFillingTest, PlainTextIsEscapedTheDescriptionGoesInAsItIsAndNothingIsExpandedTwice)
{
    // Plain-text fields have &, <, > and the double quote escaped. The description goes in raw,
    // and its own <@title@> is left unexpanded.
    listing.values.name = u"<b>Tom & Jerry</b> \"új\""_s;
    listing.values.subtitle = u"<i>akció</i>"_s;
    listing.values.features = bq::FeatSubtitle;
    listing.values.place = u"Vác <script>"_s;
    listing.values.description = u"<p>Szép <b>darab</b> <@title@></p>"_s;
    const QString page = fill();
    EXPECT_EQ(section(page, u"T"_s), u"&lt;b&gt;Tom &amp; Jerry&lt;/b&gt; &quot;új&quot;"_s);
    EXPECT_EQ(section(page, u"S"_s), u"<h2>&lt;i&gt;akció&lt;/i&gt;</h2>"_s);
    EXPECT_EQ(section(page, u"PL"_s), u"Vác &lt;script&gt;"_s);
    EXPECT_EQ(section(page, u"D"_s), u"<p>Szép <b>darab</b> <@title@></p>"_s);
}

TEST_F(PreviewFillingTest, PicturesBecomeThumbnailsBesideThePage)
{
    // Eight picture slots: the first two hold JPEGs and the rest are empty, so smallpic2 expands
    // to nothing and no file is written for it.
    listing.pictures = {MakeTestJpeg(800, 200), MakeTestJpeg(120, 90), {}, {}, {}, {}, {}, {}};
    const QString page = fill(u"[<@MainPic@>][<@smallMainPic@>][<@smallpic1@>][<@smallsmallpic1@>][<@smallpic2@>]"
                              "[<@smallsmallpic2@>]"_s);
    // The main picture refers to a helper file written beside the page. At 800 pixels wide it is
    // scaled to PreviewThumbnailWidth, while the 120-pixel second picture keeps its width.
    EXPECT_TRUE(page.startsWith(u"[<img src=\"segedMainPic.jpg\" style=\"border: none;\" />]"_s)) << page.toStdString();
    // The small slot is shown at 40 by 40 in the page, even though its file stays 120 pixels wide.
    EXPECT_TRUE(
        page.contains(u"<img src=\"segedsmallpic1.jpg\" style=\"border: none; width:40px; height:40px;\" />"_s));
    EXPECT_TRUE(page.contains(u"http://kepek.example/v2/images/item/view/loupe.gif"_s));
    // The closing "[][]" shows that smallpic2 and smallsmallpic2 both become empty for the empty
    // third slot.
    EXPECT_TRUE(page.endsWith(u"[][]"_s));
    const bq::Result<QSize> main = bq::ReadJpegSize(QDir(dir.path()).filePath(u"segedMainPic.jpg"_s));
    ASSERT_TRUE(main.ok());
    EXPECT_EQ(main->width(), bq::PreviewThumbnailWidth);
    const bq::Result<QSize> small = bq::ReadJpegSize(QDir(dir.path()).filePath(u"segedsmallpic1.jpg"_s));
    ASSERT_TRUE(small.ok());
    EXPECT_EQ(small->width(), 120);
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath(u"segedsmallpic2.jpg"_s)));

    // Bytes that are not a JPEG make the whole fill fail, rather than the picture being left out.
    listing.pictures[1] = QByteArray("nem kép");
    // User and image base are empty here; only the failure is checked.
    const bq::PreviewContext context{QString(), QString(), now, dir.path()};
    EXPECT_FALSE(
        bq::FillPreview(u"<@MainPic@><@smallpic1@>"_s, listing, {refdata, deliveryTemplates, warranty}, context).ok());
}

} // namespace
