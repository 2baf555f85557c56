/*
 * Uploads test pictures to a running marlio-sim, imports a CSV whose picture columns name web
 * addresses on that sim, and checks what reaches the listings database. PictureOnSim uploads one
 * listing carrying a JPEG through MarlioServerPort and builds the picture's address from the
 * returned product id. The test then fetches one address directly, so it has the exact bytes the
 * sim serves. The import should store those bytes as the main picture, record a fault for an
 * address with no picture behind it, and narrow a 1600-pixel-wide picture to 800.
 */
#include "core/ErrorList.h"
#include "core/ScriptedInteraction.h"
#include "core/TextHelpers.h"
#include "exchange/CsvImport.h"
#include "exchange/ExchangeTestData.h"
#include "service/MarlioServerPort.h"
#include "support/ListingsDatabase.h"
#include "support/SimTestSuite.h"
#include "support/TestFolders.h"
#include "support/TestJpeg.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using exchangetestdata::Record;

namespace {

// Pictures named by web addresses in a CSV file, fetched from a real marlio-sim.
class CsvImportSimPicturesTest : public SimTestSuite {
protected:
    // A listing with one picture on the sim; the picture's address.
    static QString PictureOnSim(const QByteArray& jpeg)
    {
        bq::MarlioServerPort port(s_sim->config(), std::chrono::seconds(20));
        bq::marlioproduct product;
        product.product_title = u"Képes termék"_s;
        product.product_quantity = 1;
        product.product_start_price = 100;
        product.duration = 7;
        product.product_category_id = 1004;
        product.product_csp = {{1, u"101"_s}};
        product.product_region_id = 1;
        product.product_country_id = 506;
        product.product_image = bq::Array_Of_marlioimage{{1, jpeg, {}}};
        // A failed call, a missing result or a product id of 0 gives an empty string, which the
        // test's ASSERT_FALSE turns into a stop.
        const auto answer = port.doupload(u"demo"_s, bq::Md5Hex("demo"), product);
        if (!answer.ok() || !answer->result || answer->result->product_id == 0)
            return {};
        // For example, product id 42 gives baseUrl + "/kepek/42/1.jpg"; the 1 matches the single
        // image uploaded above.
        return s_sim->baseUrl() + u"/kepek/%1/1.jpg"_s.arg(answer->result->product_id);
    }
};

TEST_F(CsvImportSimPicturesTest, AddressesAreFetchedAndWidePicturesNarrowed)
{
    const QString small = PictureOnSim(MakeTestJpeg(120, 90));
    const QString wide = PictureOnSim(MakeTestJpeg(1600, 400));
    ASSERT_FALSE(small.isEmpty());
    ASSERT_FALSE(wide.isEmpty());
    // The served body, rather than the generated JPEG, is the expected MainPic content below.
    const MarlioSimProcess::Reply served = s_sim->request("GET", QUrl(small).path());
    ASSERT_EQ(served.status, 200);

    TestFolders folders;
    ListingsDatabase db;
    // Column 25 holds a bare address, column 26 an address under a product id this test never
    // created, and column 27 the wide address wrapped in double quotes.
    ASSERT_TRUE(exchangetestdata::WriteLines(
        folders.path(u"lista.csv"_s),
        {Record({{25, small}, {26, s_sim->baseUrl() + u"/kepek/987654/1.jpg"_s}, {27, u"\""_s + wide + u'"'}})}));
    const bq::ReferenceLists lists = exchangetestdata::Lists();
    bq::ScriptedInteraction ui;
    bq::ErrorList errors;
    const bq::Result<bq::CsvImportOutcome> outcome
        = bq::CsvImport(db.connection, lists, folders.path(u"seged.jpg"_s), errors, ui)
              .importFile(folders.path(u"lista.csv"_s));
    ASSERT_TRUE(outcome.ok()) << outcome.errorText().toStdString();
    EXPECT_EQ(outcome->stored, 1);
    // Only the second slot faults; the displayed text starts with CRLF and names record 1.
    EXPECT_EQ(errors.displayText(), u"\r\n1. sorban - A második képet nem sikerült betölteni!"_s);
    EXPECT_EQ(db.value(1, u"MainPic"_s).toByteArray(), served.body);
    // Slot 26 failed, so Smallpic1 stays NULL; slot 27 lands in Smallpic2, narrowed from 1600 to
    // 800 pixels wide.
    EXPECT_TRUE(db.value(1, u"Smallpic1"_s).isNull());
    EXPECT_EQ(DecodeRgb(db.value(1, u"Smallpic2"_s).toByteArray()).width, 800);
}

} // namespace
