// Requests as they go on the wire: compared with golden messages after parsing, so that
// prefixes and layout do not matter but structure, types, order and references do.
#include "service/MarlioOperations.h"
#include "service/MarlioServerPort.h"
#include "service/SoapConnection.h"
#include "service/SoapMessageWriter.h"
#include "support/CannedHttpServer.h"
#include "support/CanonicalXml.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString Namespace = u"urn:test:marlio"_s;

template <typename Params> QString Request(QLatin1StringView operation, const Params& params)
{
    const bq::WireOperation* op = bq::FindMarlioOperation(QString(operation));
    // The writer returns the message bytes for an element name, the operation's parameter type and
    // a pointer to the record. Putting them through CanonicalXml lets the tests compare them with
    // golden messages whatever prefixes each side picks.
    return CanonicalXml(bq::SoapMessageWriter(Namespace).write(op->name, *op->params, &params));
}

// The envelope around golden bodies; prefixes differ from the writer's on purpose.
QString Golden(const char* body)
{
    // The prefixes e, enc, s, i, m and x are bound here only so the golden bodies can use them.
    // The Body carries the SOAP encoding style, so the writer's Body must carry it too for the
    // comparison to hold.
    return CanonicalXml(QByteArray(R"(<?xml version="1.0" encoding="utf-8"?>
<e:Envelope xmlns:e="http://schemas.xmlsoap.org/soap/envelope/" xmlns:enc="http://schemas.xmlsoap.org/soap/encoding/"
  xmlns:s="http://www.w3.org/2001/XMLSchema" xmlns:i="http://www.w3.org/2001/XMLSchema-instance"
  xmlns:m="urn:test:marlio" xmlns:x="urn:index">
<e:Body e:encodingStyle="http://schemas.xmlsoap.org/soap/encoding/">)")
                        + body + "</e:Body></e:Envelope>");
}

TEST(SoapRequest, ScalarParametersAreTypedInTableOrder)
{
    // A single int parameter still gets an xsi type attribute. A value of zero is written as "0",
    // not left out.
    EXPECT_EQ(Request(bq::Operation::getversions, bq::IfModifiedSinceParams{0}), Golden(R"(
      <m:getversions><ifmodifiedsince i:type="s:int">0</ifmodifiedsince></m:getversions>)"));

    // The six fields are given in the order the golden expects the children. The empty tildate is
    // still written, as an empty element, and not dropped.
    const bq::DodownloadParams params{u"demo"_s, u"fe01ce2a7fbac8fafaed7c982a04e229"_s, 30, 1, u"1700000000"_s, u""_s};
    EXPECT_EQ(Request(bq::Operation::dodownload, params), Golden(R"(
      <m:dodownload>
        <userbase_login i:type="s:string">demo</userbase_login>
        <userbase_password i:type="s:string">fe01ce2a7fbac8fafaed7c982a04e229</userbase_password>
        <downloadtype i:type="s:int">30</downloadtype>
        <product_id i:type="s:int">1</product_id>
        <fromdate i:type="s:string">1700000000</fromdate>
        <tildate i:type="s:string"></tildate>
      </m:dodownload>)"));
}

// Only some fields are set. The golden message shows the rest with their defaults: 0 for ints, and
// empty strings written as self-closed elements such as product_subtitle.
bq::marlioproduct Listing()
{
    bq::marlioproduct product;
    product.product_id = 17;
    // The quotes, angle brackets and ampersand check text escaping. In the golden, <, > and & come
    // out as entities while the quotes stay literal.
    product.product_title = u"Herendi váza \"Viktória\" <eredeti> & szép"_s;
    // The HTML is sent as escaped text, not as child elements.
    product.product_description = u"<p>Leírás</p>"_s;
    product.product_quantity = 1;
    product.product_start_price = 1000;
    product.product_min_price = 1000;
    product.product_start_date = u"0"_s;
    product.duration = 21;
    product.product_category_id = 1005;
    product.product_region_id = 20;
    product.product_country_id = 506;
    product.product_place = u"Budapest"_s;
    product.product_flag = 522;
    product.product_warranty = 1;
    product.product_item_template_id = 3;
    return product;
}

TEST(SoapRequest, ListingWithPicturesAndPropertiesIsSentAsMultiReferenceValues)
{
    bq::marlioproduct product = Listing();
    // Each image is given as picid, picture bytes and picurl. The golden expects the bytes
    // base64-encoded, so "ab" becomes "YWI=", and the empty picurl to be written as an empty
    // element.
    product.product_image = bq::Array_Of_marlioimage{{1, QByteArray("\xFF\xD8\xFF", 3), {}}, {3, QByteArray("ab"), {}}};
    product.product_csp = {{1, u"102"_s}, {2, u"Zsolnay"_s}};

    // The golden expects multi-reference encoding. The body holds only href="#1", the product is a
    // sibling with id 1, and its two arrays take ids 2 and 3 in field order. Their items are
    // numbered after all arrays: 4 and 5 for the images, 6 and 7 for the csp pairs. The csp array
    // and its items sit in the urn:index namespace.
    EXPECT_EQ(Request(bq::Operation::doupload, bq::DouploadParams{u"demo"_s, u"d"_s, product}), Golden(R"(
      <m:doupload>
        <userbase_login i:type="s:string">demo</userbase_login>
        <userbase_password i:type="s:string">d</userbase_password>
        <product href="#1"/>
      </m:doupload>
      <m:marlioproduct id="1" i:type="m:marlioproduct">
        <product_id i:type="s:int">17</product_id>
        <product_title i:type="s:string">Herendi váza "Viktória" &lt;eredeti&gt; &amp; szép</product_title>
        <product_subtitle i:type="s:string"/>
        <product_description i:type="s:string">&lt;p&gt;Leírás&lt;/p&gt;</product_description>
        <product_quantity i:type="s:int">1</product_quantity>
        <product_start_price i:type="s:int">1000</product_start_price>
        <product_min_price i:type="s:int">1000</product_min_price>
        <product_fix_price i:type="s:int">0</product_fix_price>
        <product_bid_increment i:type="s:int">0</product_bid_increment>
        <product_start_date i:type="s:string">0</product_start_date>
        <duration i:type="s:int">21</duration>
        <product_category_id i:type="s:int">1005</product_category_id>
        <product_region_id i:type="s:int">20</product_region_id>
        <product_country_id i:type="s:int">506</product_country_id>
        <product_place i:type="s:string">Budapest</product_place>
        <product_delivery_template_id i:type="s:int">0</product_delivery_template_id>
        <product_remaining_relist i:type="s:int">0</product_remaining_relist>
        <product_feature i:type="s:int">0</product_feature>
        <product_bestofferminpercent i:type="s:int">0</product_bestofferminpercent>
        <product_flag i:type="s:int">522</product_flag>
        <product_warranty i:type="s:int">1</product_warranty>
        <product_image href="#2"/>
        <product_csp href="#3"/>
        <product_item_template_id i:type="s:int">3</product_item_template_id>
      </m:marlioproduct>
      <m:Array_Of_marlioimage id="2" i:type="enc:Array" enc:arrayType="m:marlioimage[2]">
        <item href="#4"/><item href="#5"/>
      </m:Array_Of_marlioimage>
      <x:Array_Of_product_set_scp id="3" i:type="enc:Array" enc:arrayType="x:product_set_csp[2]">
        <item href="#6"/><item href="#7"/>
      </x:Array_Of_product_set_scp>
      <m:marlioimage id="4" i:type="m:marlioimage">
        <picid i:type="s:int">1</picid><pic i:type="s:base64Binary">/9j/</pic><picurl i:type="s:string"/>
      </m:marlioimage>
      <m:marlioimage id="5" i:type="m:marlioimage">
        <picid i:type="s:int">3</picid><pic i:type="s:base64Binary">YWI=</pic><picurl i:type="s:string"/>
      </m:marlioimage>
      <x:product_set_csp id="6" i:type="x:product_set_csp">
        <csp_id i:type="s:int">1</csp_id><csp_value i:type="s:string">102</csp_value>
      </x:product_set_csp>
      <x:product_set_csp id="7" i:type="x:product_set_csp">
        <csp_id i:type="s:int">2</csp_id><csp_value i:type="s:string">Zsolnay</csp_value>
      </x:product_set_csp>)"));
}

TEST(SoapRequest, PictureArrayIsWrittenOnlyOnceAssigned)
{
    bq::marlioproduct product = Listing();
    // With product_image never assigned, the element is absent. The csp array then moves up to id
    // 2.
    const QString unassigned = Request(bq::Operation::doupload, bq::DouploadParams{u"demo"_s, u"d"_s, product});
    // CanonicalXml writes names as {namespace}local. A closing brace before the name therefore
    // matches the element in any namespace, including none.
    EXPECT_FALSE(unassigned.contains(u"}product_image"_s));
    EXPECT_TRUE(unassigned.contains(u"{}product_csp {}href=\"#2\""_s)); // no flag: always written

    product.product_image = bq::Array_Of_marlioimage{}; // the upload assigns it even without pictures
    const QString assigned = Request(bq::Operation::doupload, bq::DouploadParams{u"demo"_s, u"d"_s, product});
    // Once assigned, product_image takes id 2 even when empty.
    EXPECT_TRUE(assigned.contains(u"{}product_image {}href=\"#2\""_s));
    // An empty array is still written, with an array type of size 0.
    EXPECT_TRUE(assigned.contains(
        u"{http://schemas.xmlsoap.org/soap/encoding/}arrayType=\"{urn:test:marlio}marlioimage[0]\""_s));
}

TEST(SoapRequest, PostsToTheDescribedEndpointWithSoapActionAndContentType)
{
    CannedHttpServer server;
    server.serveDescription(u"/elsewhere/soap"_s);
    // The server's reply is an empty VersionsAnswer, written by the same writer as a
    // getversionsResponse. This gives the port a well-formed answer to parse.
    server.answer(u"/elsewhere/soap"_s, 200,
                  bq::SoapMessageWriter(Namespace).write(u"getversionsResponse"_s,
                                                         *bq::FindMarlioOperation(u"getversions")->answer,
                                                         std::make_shared<bq::VersionsAnswer>().get()));
    // The port is given the server's base URL, the namespace and a ten-second timeout. The POST
    // path, however, is taken from the description served above.
    bq::MarlioServerPort port({QUrl(server.baseUrl()), Namespace}, std::chrono::seconds(10));

    ASSERT_TRUE(port.getversions(0).ok());
    // The operation is called twice so the request count can show whether the description is
    // fetched again.
    ASSERT_TRUE(port.getversions(0).ok());

    // One GET for the description plus one POST per call gives 3 requests.
    ASSERT_EQ(server.requests().size(), 3); // the description is read once per connection
    EXPECT_EQ(server.requests().at(0).method, "GET");
    EXPECT_EQ(server.requests().at(0).path, u"/MarlioWsdl.wsdl?3_5_4"_s);
    const CannedHttpServer::Request& call = server.requests().at(1);
    EXPECT_EQ(call.method, "POST");
    EXPECT_EQ(call.path, u"/elsewhere/soap"_s);
    // SOAPAction is the namespace, a slash and the operation name, in double quotes.
    EXPECT_EQ(call.header("SOAPAction"), "\"urn:test:marlio/getversions\"");
    EXPECT_EQ(call.header("Content-Type"), "text/xml; charset=\"utf-8\"");
    // The declaration is checked on the raw bytes because canonicalization would hide it. It reads
    // "UTF-8", while the golden envelope says "utf-8".
    EXPECT_TRUE(call.body.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    // The posted body must equal what Request builds for the same parameters, so the HTTP path
    // adds nothing to the message.
    EXPECT_EQ(CanonicalXml(call.body), Request(bq::Operation::getversions, bq::IfModifiedSinceParams{0}));
}

} // namespace
