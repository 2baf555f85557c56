// Every operation of the port against a real marlio-sim.
#include "service/MarlioServerPort.h"
#include "core/TextHelpers.h"
#include "support/SimTestSuite.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The demo user's name and digest, shared by every test that logs in or uploads.
const QString Demo = u"demo"_s;
const QString DemoDigest = bq::Md5Hex("demo");

class MarlioServerPortTest : public SimTestSuite {
protected:
    bq::MarlioServerPort& port() { return m_port; }

    // A listing the sim accepts. Each refusal case below changes one field of a fresh copy.
    static bq::marlioproduct ValidListing()
    {
        bq::marlioproduct product;
        // The sim echoes this id back as tmpid in the upload result.
        product.product_id = 42;
        product.product_title = u"Zsolnay eozin váza"_s;
        product.product_description = u"<p>Hibátlan.</p>"_s;
        product.product_quantity = 1;
        product.product_start_price = 20000;
        product.product_min_price = 20000;
        product.product_start_date = u"0"_s;
        product.duration = 21;
        product.product_category_id = PorcelainCategory();
        product.product_region_id = 20;
        product.product_country_id = 506;
        product.product_place = u"Pécs"_s;
        product.product_delivery_template_id = 501;
        // An empty but present picture list, so the "not a jpeg" case can append to it through the
        // optional.
        product.product_image = bq::Array_Of_marlioimage{};
        // Property 1 with value "102" meets the category's mandatory property; clearing this list
        // is one of the refusal cases.
        product.product_csp = {{1, u"102"_s}};
        return product;
    }

    // "Zsolnay", a category without children whose one mandatory property is 1 ("Állapot").
    static qint32 PorcelainCategory()
    {
        // Cached across all tests of the run. It stays 0 if no category is named "Zsolnay", and
        // then the lookup repeats on the next call.
        static qint32 id = 0;
        if (id == 0) {
            // A port of its own, because this static function cannot reach the fixture's m_port.
            bq::MarlioServerPort port(s_sim->config(), std::chrono::seconds(30));
            const auto categories = port.getcategories(0);
            for (const bq::categoryresult& category : categories->data) {
                if (category.category_description == u"Zsolnay")
                    id = category.category_id;
            }
        }
        return id;
    }

    bq::MarlioServerPort m_port{s_sim->config(), std::chrono::seconds(30)};
};

TEST_F(MarlioServerPortTest, LoginTellsTheThreeOutcomesApart)
{
    // The adapter address is passed as Base64, in the same form as the login flow's address text.
    const auto ok = port().dologin(Demo, DemoDigest, bq::EncodeBase64(QByteArrayView("00-1A-2B-3C-4D-5E")));
    ASSERT_TRUE(ok.ok()) << ok.errorText().toStdString();
    // Return code 1 means success, 2 a wrong password or unknown user, and 3 a disabled account.
    EXPECT_EQ(ok->returncode, 1);
    EXPECT_EQ(ok->userbase_id, 1001);
    // Only bit 2 of the feature value is checked.
    EXPECT_EQ(ok->userbase_feature & 2, 2);

    EXPECT_EQ(port().dologin(Demo, bq::Md5Hex("rossz"), {})->returncode, 2);
    EXPECT_EQ(port().dologin(u"nincsilyen"_s, DemoDigest, {})->returncode, 2);
    EXPECT_EQ(port().dologin(u"letiltott"_s, bq::Md5Hex("letiltott"), {})->returncode, 3);
}

TEST_F(MarlioServerPortTest, ReferenceDataIsComplete)
{
    const auto versions = port().getversions(0);
    ASSERT_TRUE(versions.ok()) << versions.errorText().toStdString();
    ASSERT_TRUE(versions->data.has_value());
    // 27 is the version the login-flow tests restore after raising it to 28.
    EXPECT_EQ(versions->data->qor_version, 27);
    EXPECT_FALSE(versions->data->countries.isEmpty());

    const auto countries = port().getcountries(0);
    ASSERT_TRUE(countries.ok());
    // Country 506 is the country id used by the listings in these tests.
    const auto hungary = std::find_if(countries->data.begin(), countries->data.end(),
                                      [](const bq::item& country) { return country.id == 506; });
    ASSERT_NE(hungary, countries->data.end());
    EXPECT_EQ(hungary->name_, u"Magyarország"_s);

    const auto regions = port().getregions(0);
    ASSERT_TRUE(regions.ok());
    ASSERT_EQ(regions->data.size(), 21); // 19 counties, Budapest, abroad
    EXPECT_EQ(regions->data.at(19).name_, u"Budapest"_s);
    EXPECT_EQ(regions->data.at(20).name_, u"Külföld"_s);

    const auto properties = port().getcatspecproperties(1);
    ASSERT_TRUE(properties.ok());
    // Property 1 is the mandatory one: type 1, feature 1 and at least three options.
    const auto condition = std::find_if(properties->data.begin(), properties->data.end(),
                                        [](const bq::catspecpropresult& p) { return p.csp_id == 1; });
    ASSERT_NE(condition, properties->data.end());
    EXPECT_EQ(condition->csp_type, 1);
    EXPECT_EQ(condition->csp_feature, 1);
    EXPECT_GE(condition->val_desc.size(), 3);
    // At least one property of another type exists, so the answer is not only of the first kind.
    EXPECT_TRUE(std::any_of(properties->data.begin(), properties->data.end(),
                            [](const bq::catspecpropresult& p) { return p.csp_type != 1; }));
}

TEST_F(MarlioServerPortTest, CategoryTreeIsAFewHundredCategoriesAtMostFourDeep)
{
    const auto answer = port().getcategories(1);
    ASSERT_TRUE(answer.ok()) << answer.errorText().toStdString();
    EXPECT_GE(answer->data.size(), 200);
    // Maps each category to its parent. QHash::value returns 0 for an unknown id, which ends the
    // walk below.
    QHash<qint32, qint32> parents;
    for (const bq::categoryresult& category : answer->data)
        parents.insert(category.category_id, category.category_parent_id);
    int deepest = 0;
    int withProperties = 0;
    for (const bq::categoryresult& category : answer->data) {
        int depth = 0;
        // Counts ancestors up to parent 0. A top-level category has depth 0, so a deepest value of
        // 3 means four levels.
        for (qint32 at = category.category_parent_id; at != 0; at = parents.value(at))
            ++depth;
        deepest = std::max(deepest, depth);
        withProperties += category.csp_ids.isEmpty() ? 0 : 1;
    }
    EXPECT_EQ(deepest, 3);
    EXPECT_GT(withProperties, 100);

    // Passing the answer's own lastmodification back asks for changes since then, and the sim
    // returns none.
    const auto unchanged = port().getcategories(answer->lastmodification);
    ASSERT_TRUE(unchanged.ok());
    EXPECT_TRUE(unchanged->data.isEmpty());
}

TEST_F(MarlioServerPortTest, CheckHtmlRemovesScriptsAndEventAttributes)
{
    const auto answer = port().checkhtml(
        u"<p onclick=\"lop()\">Szép <b>váza</b></p><script>alert(1)</script><a href=\"javascript:x()\">x</a>"_s);
    ASSERT_TRUE(answer.ok()) << answer.errorText().toStdString();
    // Here the expected return code is 0, not the 1 that the other operations report.
    EXPECT_EQ(answer->returncode, 0);
    // The onclick attribute and the script element are dropped, the javascript link becomes "#",
    // and the text and the b tag stay.
    EXPECT_EQ(answer->safehtml, u"<p>Szép <b>váza</b></p><a href=\"#\">x</a>"_s);
}

TEST_F(MarlioServerPortTest, UploadAcceptsAValidListingAndRefusesFaultyOnes)
{
    const auto accepted = port().doupload(Demo, DemoDigest, ValidListing());
    ASSERT_TRUE(accepted.ok()) << accepted.errorText().toStdString();
    EXPECT_EQ(accepted->returncode, 1);
    ASSERT_TRUE(accepted->result.has_value());
    EXPECT_NE(accepted->result->product_id, 0);
    // tmpid carries the listing's own id of 42 back, matching the submitted listing to its result.
    EXPECT_EQ(accepted->result->tmpid, 42);

    struct Case {
        const char* name;
        std::function<void(bq::marlioproduct&)> spoil;
        const char* text;
    };
    // Each case spoils one field and names a fragment that the refusal text must contain.
    const Case cases[] = {
        {"no title", [](bq::marlioproduct& p) { p.product_title.clear(); }, "megnevezés"},
        {"category with children", [](bq::marlioproduct& p) { p.product_category_id = 1001; }, "kategória"},
        {"mandatory property", [](bq::marlioproduct& p) { p.product_csp.clear(); }, "kötelező"},
        {"not a jpeg",
         [](bq::marlioproduct& p) {
             // "GIF89a" is not JPEG data, so the sim must refuse the picture.
             p.product_image->append({1, "GIF89a", {}});
         },
         "JPEG"},
        {"foreign template", [](bq::marlioproduct& p) { p.product_delivery_template_id = 504; }, "sablon"},
    };
    for (const Case& c : cases) {
        bq::marlioproduct product = ValidListing();
        c.spoil(product);
        const auto refused = port().doupload(Demo, DemoDigest, product);
        // A refusal still arrives as a transport success. The refusal lies in the return code and
        // in a product id of 0.
        ASSERT_TRUE(refused.ok()) << c.name;
        EXPECT_NE(refused->returncode, 1) << c.name;
        ASSERT_TRUE(refused->result.has_value()) << c.name;
        EXPECT_EQ(refused->result->product_id, 0) << c.name;
        EXPECT_TRUE(refused->result->returntext.contains(QString::fromUtf8(c.text)))
            << c.name << ": " << refused->result->returntext.toStdString();
    }

    const auto wrongPassword = port().doupload(Demo, bq::Md5Hex("x"), ValidListing());
    ASSERT_TRUE(wrongPassword.ok());
    // A wrong digest on upload gives return code 2, the same code that login uses for wrong
    // credentials.
    EXPECT_EQ(wrongPassword->returncode, 2);
}

TEST_F(MarlioServerPortTest, DownloadHandsOutOneListingPerCallWithCursorAndTotal)
{
    QList<qint32> seen;
    // Starts at 1. Each answer's result product_id gives the next cursor, and 0 ends the listing.
    qint32 cursor = 1;
    qint32 total = -1;
    // The cap of 1000 calls ends the loop even if the sim never returns 0.
    for (int call = 0; call < 1000; ++call) {
        const auto answer = port().dodownload(Demo, DemoDigest, 2 + 4, cursor, {}, {});
        ASSERT_TRUE(answer.ok()) << answer.errorText().toStdString();
        ASSERT_TRUE(answer->result.has_value());
        // The first answer's return code is taken as the total number of listings.
        if (total < 0)
            total = answer->result->returncode;
        cursor = answer->result->product_id;
        if (cursor == 0)
            break;
        ASSERT_TRUE(answer->product.has_value());
        EXPECT_EQ(answer->product->product_id, cursor);
        seen.append(cursor);
        if (seen.size() == 1) { // the first seeded listing: texts arrive as Base64
            EXPECT_EQ(bq::DecodeBase64Text(answer->product->product_title), u"Samsung Galaxy S21 128 GB, fekete"_s);
            EXPECT_EQ(bq::DecodeBase64Text(answer->product->product_place), u"Budapest XI. kerület"_s);
            ASSERT_EQ(answer->product->product_csp.size(), 3);
            EXPECT_EQ(bq::DecodeBase64Text(answer->product->product_csp.at(1).csp_value), u"Samsung"_s);
            // Three pictures, and each picture URL points back at the sim.
            ASSERT_EQ(answer->product->product_image->size(), 3);
            EXPECT_TRUE(answer->product->product_image->at(0).picurl.startsWith(s_sim->baseUrl()));
        }
    }
    EXPECT_GE(total, 4);
    // Each listing is seen once, in ascending order of id, and the count matches the total.
    EXPECT_EQ(seen.size(), total);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
}

TEST_F(MarlioServerPortTest, SoldItemsArriveWithBase64BuyerData)
{
    const auto first = port().dodownloadsold(Demo, DemoDigest, 1, u"0"_s);
    ASSERT_TRUE(first.ok()) << first.errorText().toStdString();
    ASSERT_TRUE(first->result.has_value() && first->product.has_value());
    // The return code of at least 5 is compared like a count of sold items.
    EXPECT_GE(first->result->returncode, 5);
    const bq::soldproduct& item = *first->product;
    EXPECT_EQ(bq::DecodeBase64Text(item.userbase_name), u"Gyűjtő Géza"_s);
    EXPECT_EQ(item.userbase_login, u"gyujto_geza"_s);
    // The decoded end date is split at the dots; its first part must be a year after 2000.
    const QStringList date = bq::DecodeBase64Text(item.product_end_date).split(u'.');
    ASSERT_GE(date.size(), 3);
    EXPECT_GT(date.at(0).toInt(), 2000);

    const auto future = port().dodownloadsold(Demo, DemoDigest, 1, QString::number(4102444800)); // 2100
    ASSERT_TRUE(future.ok());
    // With no sales after the given time, both the cursor and the count are 0.
    EXPECT_EQ(future->result->product_id, 0);
    EXPECT_EQ(future->result->returncode, 0);
}

TEST_F(MarlioServerPortTest, DeliveryTemplatesOfTheSeller)
{
    const auto answer = port().getdeliverytemplates(Demo, DemoDigest);
    ASSERT_TRUE(answer.ok()) << answer.errorText().toStdString();
    EXPECT_EQ(answer->returncode, 1);
    // The demo seller has three templates. The first has at least one delivery type, and the
    // second's name is checked.
    ASSERT_EQ(answer->results.size(), 3);
    EXPECT_EQ(bq::DecodeBase64Text(answer->results.at(1).delivery_template_name), u"Csak személyes átvétel"_s);
    ASSERT_FALSE(answer->results.at(0).list.isEmpty());
    EXPECT_EQ(bq::DecodeBase64Text(answer->results.at(0).list.at(0).type_name), u"MPL házhoz szállítás"_s);

    // A wrong digest gives any return code except 1.
    EXPECT_NE(port().getdeliverytemplates(Demo, bq::Md5Hex("x"))->returncode, 1);
}

} // namespace
