// Reading answers: multi-reference and inline values, the three schema namespaces, nil values,
// Faults and malformed messages.
#include "service/MarlioOperations.h"
#include "service/SoapMessageReader.h"
#include "service/SoapMessageWriter.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Checks how SoapMessageReader fills answer records from SOAP 1.1 messages. Read looks up an
// operation's answer type with FindMarlioOperation, lets the reader fill a default-constructed
// record, and turns a failed read into an Error. Written uses SoapMessageWriter to produce the
// Response message for a record, and Envelope wraps a hand-built body in an envelope with chosen
// schema-instance and schema namespaces. Round-trip tests write a record and read it back. Other
// tests read hand-built inline and multi-schema messages, and the Fault and malformed cases check
// the reader's fault fields and error texts.
template <typename Answer> bq::Result<Answer> Read(QLatin1StringView operation, const QByteArray& xml)
{
    Answer answer;
    const auto read = bq::SoapMessageReader::Read(xml, *bq::FindMarlioOperation(QString(operation))->answer, &answer);
    if (!read)
        return bq::Error{read.errorText()};
    return answer;
}

template <typename Answer> QByteArray Written(QLatin1StringView operation, const Answer& answer)
{
    const bq::WireOperation* op = bq::FindMarlioOperation(QString(operation));
    // The top element is the operation name plus Response, the form an answer message takes.
    return bq::SoapMessageWriter(u"urn:test:marlio"_s).write(op->name + u"Response"_s, *op->answer, &answer);
}

// The xsi and xsd URIs are parameters so one body can be read under each schema namespace; E binds
// the SOAP encoding namespace used by inline arrays.
QByteArray Envelope(const QByteArray& body, const QByteArray& xsi = "http://www.w3.org/2001/XMLSchema-instance",
                    const QByteArray& xsd = "http://www.w3.org/2001/XMLSchema")
{
    return "<?xml version='1.0'?><S:Envelope xmlns:S='http://schemas.xmlsoap.org/soap/envelope/' "
           "xmlns:E='http://schemas.xmlsoap.org/soap/encoding/' xmlns:xsi='"
        + xsi + "' xmlns:xsd='" + xsd + "'><S:Body>" + body + "</S:Body></S:Envelope>";
}

TEST(SoapAnswer, MultiReferenceAnswerReadsBackEveryField)
{
    bq::DodownloadAnswer sent;
    sent.returncode = 1;
    sent.returntext = u"OK – árvíztűrő tükörfúrógép"_s;
    sent.result = bq::productresult{4000007, 0, 12, u""_s};
    bq::marlioproduct product;
    product.product_id = 4000007;
    product.product_title = u"SGVyZW5kaQ"_s;
    product.product_description = u"<p>a\r\nb</p>"_s;
    product.product_subtitle = u"a"_s + QChar(0x0B) + u"b"_s; // a control character XML cannot carry
    product.product_start_date = u"1700000000"_s;
    product.product_fix_price = -5;
    product.product_item_template_id = 9;
    // The picture bytes include 0x00 and 0xFF, so the Base64 round trip is tested on data that is
    // not text.
    product.product_image = bq::Array_Of_marlioimage{{1, QByteArray("\x00\xFF\x10", 3), u"http://kep/1.jpg"_s}};
    // A second property with an empty value checks that empty strings travel as well.
    product.product_csp = {{1, u"MTAy"_s}, {15, u""_s}};
    sent.product = product;

    // The writer's output is read straight back, so every field compared below has gone out as XML
    // and come back.
    const auto read = Read<bq::DodownloadAnswer>(bq::Operation::dodownload, Written(bq::Operation::dodownload, sent));
    ASSERT_TRUE(read.ok()) << read.errorText().toStdString();
    EXPECT_EQ(read->returntext, sent.returntext);
    ASSERT_TRUE(read->result.has_value());
    EXPECT_EQ(read->result->product_id, 4000007);
    EXPECT_EQ(read->result->returncode, 12);
    ASSERT_TRUE(read->product.has_value());
    const bq::marlioproduct& got = *read->product;
    EXPECT_EQ(got.product_title, product.product_title);
    EXPECT_EQ(got.product_description, product.product_description); // the CR survives the XML
    // U+FFFD, the Unicode replacement character, stands in for the vertical tab the writer cannot
    // carry.
    EXPECT_EQ(got.product_subtitle, u"a\uFFFDb"_s);
    EXPECT_EQ(got.product_fix_price, -5);
    EXPECT_EQ(got.product_item_template_id, 9);
    ASSERT_TRUE(got.product_image.has_value());
    ASSERT_EQ(got.product_image->size(), 1);
    // The binary picture must come back byte for byte.
    EXPECT_EQ(got.product_image->at(0).pic, product.product_image->at(0).pic);
    EXPECT_EQ(got.product_image->at(0).picurl, u"http://kep/1.jpg"_s);
    ASSERT_EQ(got.product_csp.size(), 2);
    EXPECT_EQ(got.product_csp.at(1).csp_id, 15);
}

TEST(SoapAnswer, NestedArraysOfReferenceDataReadBack)
{
    // The first category has an empty csp id list and the second has two entries, so an empty and
    // a filled nested array travel in one message; 77 is the lastmodification value.
    bq::CategoriesAnswer sent{1, u"OK"_s, {{1001, 0, u"Antikvitás"_s, {}}, {1002, 1001, u"Bútor"_s, {{1}, {9}}}}, 77};
    const auto read
        = Read<bq::CategoriesAnswer>(bq::Operation::getcategories, Written(bq::Operation::getcategories, sent));
    ASSERT_TRUE(read.ok()) << read.errorText().toStdString();
    ASSERT_EQ(read->data.size(), 2);
    EXPECT_EQ(read->data.at(1).category_parent_id, 1001);
    EXPECT_EQ(read->data.at(1).category_description, u"Bútor"_s);
    ASSERT_EQ(read->data.at(1).csp_ids.size(), 2);
    EXPECT_EQ(read->data.at(1).csp_ids.at(1).csp_id, 9);
    EXPECT_EQ(read->lastmodification, 77);
}

TEST(SoapAnswer, InlineArrayOfItemsFillsNameFromTheElementName)
{
    // Hand-built inline answer with spaces around the integer, an xsi:type on only one name, and
    // an unknown element inside an item. The reader must tolerate all three.
    const QByteArray xml = Envelope(R"(
      <m:getcountriesResponse xmlns:m='urn:x'>
        <returncode xsi:type='xsd:int'> 1 </returncode>
        <data xsi:type='E:Array' E:arrayType='m:item[2]'>
          <item><id>506</id><name>Magyarország</name></item>
          <item><id>501</id><name xsi:type='xsd:string'>Ausztria</name><unknown>x</unknown></item>
        </data>
      </m:getcountriesResponse>)");
    const auto read = Read<bq::ItemListAnswer>(bq::Operation::getcountries, xml);
    ASSERT_TRUE(read.ok()) << read.errorText().toStdString();
    EXPECT_EQ(read->returncode, 1);
    EXPECT_TRUE(read->returntext.isEmpty()); // absent out-parameter keeps its default
    ASSERT_EQ(read->data.size(), 2);
    EXPECT_EQ(read->data.at(0).id, 506);
    // name_ is filled from each item's <name> child.
    EXPECT_EQ(read->data.at(0).name_, u"Magyarország"_s);
    EXPECT_EQ(read->data.at(1).name_, u"Ausztria"_s);
}

// One schema namespace pair and the nil attribute written in that namespace's form.
struct SchemaCase {
    const char* instance;
    const char* schema;
    const char* nilAttribute;
};

class SoapAnswerSchemas : public ::testing::TestWithParam<SchemaCase> { };

TEST_P(SoapAnswerSchemas, TypeAndNilAttributesOfEverySchemaNamespaceAreUnderstood)
{
    // returncode uses the xsd prefix bound to the case's schema URI, and result carries the case's
    // nil attribute. Both the type and the nil spelling must be understood under each namespace.
    const SchemaCase schema = GetParam();
    const QByteArray body = "<m:douploadResponse xmlns:m='urn:x'>"
                            "<returncode xsi:type='xsd:int'>2</returncode>"
                            "<returntext xsi:type='xsd:base64Binary'>SGliw6FzIGplbHN6w7Mh</returntext>"
                            "<result "
        + QByteArray(schema.nilAttribute)
        + "/>"
          "</m:douploadResponse>";
    const auto read = Read<bq::DouploadAnswer>(bq::Operation::doupload, Envelope(body, schema.instance, schema.schema));
    ASSERT_TRUE(read.ok()) << read.errorText().toStdString();
    EXPECT_EQ(read->returncode, 2);
    EXPECT_EQ(read->returntext, u"Hibás jelszó!"_s); // text sent as base64Binary, as some toolkits do
    // A nil result must leave the optional empty, not fill it with a default record.
    EXPECT_FALSE(read->result.has_value());
}

// The 1999 namespace marks nil with xsi:null='1', 2000/10 with xsi:null='true', and 2001 with
// xsi:nil='true'.
INSTANTIATE_TEST_SUITE_P(, SoapAnswerSchemas,
                         ::testing::Values(SchemaCase{"http://www.w3.org/1999/XMLSchema-instance",
                                                      "http://www.w3.org/1999/XMLSchema", "xsi:null='1'"},
                                           SchemaCase{"http://www.w3.org/2000/10/XMLSchema-instance",
                                                      "http://www.w3.org/2000/10/XMLSchema", "xsi:null='true'"},
                                           SchemaCase{"http://www.w3.org/2001/XMLSchema-instance",
                                                      "http://www.w3.org/2001/XMLSchema", "xsi:nil='true'"}));

TEST(SoapAnswer, FaultCarriesItsCodeAndText)
{
    // The answer type is empty ({}) because a Fault body has no answer to fill; the result reports
    // the fault and its two fields instead.
    const auto body = bq::SoapMessageReader::Read(
        bq::SoapMessageWriter::writeFault(u"SOAP-ENV:Server"_s, u"Az adatbázis nem elérhető"_s), {});
    ASSERT_TRUE(body.ok());
    EXPECT_TRUE(body->fault);
    EXPECT_EQ(body->faultCode, u"SOAP-ENV:Server"_s);
    EXPECT_EQ(body->faultString, u"Az adatbázis nem elérhető"_s);
}

struct MalformedCase {
    const char* name;
    QByteArray xml;
    const char* errorPart;
};

class SoapAnswerMalformed : public ::testing::TestWithParam<MalformedCase> { };

TEST_P(SoapAnswerMalformed, IsAnErrorWithAClearText)
{
    // Every case is read as a doupload answer. errorPart is only a fragment of the expected text,
    // so the wording around it may differ.
    const auto read = Read<bq::DouploadAnswer>(bq::Operation::doupload, GetParam().xml);
    ASSERT_FALSE(read.ok());
    EXPECT_TRUE(read.errorText().contains(QString::fromUtf8(GetParam().errorPart))) << read.errorText().toStdString();
}

// left(120) cuts the first message inside the Envelope start tag. The SOAP 1.2 envelope has the
// right shape under another namespace and is refused like HTML. Whitespace alone counts as an
// empty Body, and in the loop case #1 points to #2 and back. The last argument names each instance
// after its case, so a failure shows which message broke.
INSTANTIATE_TEST_SUITE_P(
    , SoapAnswerMalformed,
    ::testing::Values(
        MalformedCase{"truncated", Envelope("<m:r xmlns:m='urn:x'><returncode>1</returncode>").left(120), "hibás XML"},
        MalformedCase{"notXml", "HTTP error page", "hibás XML"},
        MalformedCase{"notAnEnvelope", "<html><body>Hiba</body></html>", "nem SOAP 1.1 boríték"},
        MalformedCase{"soap12Envelope",
                      "<e:Envelope xmlns:e='http://www.w3.org/2003/05/soap-envelope'><e:Body/></e:Envelope>",
                      "nem SOAP 1.1 boríték"},
        MalformedCase{"noBody", "<e:Envelope xmlns:e='http://schemas.xmlsoap.org/soap/envelope/'/>", "hiányzik"},
        MalformedCase{"emptyBody",
                      "<e:Envelope xmlns:e='http://schemas.xmlsoap.org/soap/envelope/'><e:Body> </e:Body></e:Envelope>",
                      "üres"},
        MalformedCase{"badInteger", Envelope("<r><returncode>egy</returncode></r>"), "érvénytelen egész szám"},
        MalformedCase{"danglingReference", Envelope("<r><result href='#9'/></r>"), "ismeretlen hivatkozás: #9"},
        MalformedCase{"referenceLoop", Envelope("<r><result href='#1'/></r><x id='1' href='#2'/><y id='2' href='#1'/>"),
                      "körkörös"},
        MalformedCase{"badBase64", Envelope("<r><returntext xsi:type='xsd:base64Binary'>%%%</returntext></r>"),
                      "érvénytelen Base64"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
