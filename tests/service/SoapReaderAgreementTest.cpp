// The one-pass reader reads every message as the tree reader it replaced did: random values of
// every operation written by our writer, messages in the forms other toolkits use (values before
// their references, shared and chained references, inline values, entities, CDATA, other
// encodings), and damaged messages.
#include "service/MarlioOperations.h"
#include "service/SoapMessageReader.h"
#include "service/SoapMessageWriter.h"
#include "support/RandomWireValues.h"
#include "support/TreeSoapDocument.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Compares SoapMessageReader, which reads a message in one pass, with TreeSoapDocument, which
// parses the whole tree first, on the same inputs. Each reader's outcome is either its values
// written back out by SoapMessageWriter or its error, and ExpectSameOutcome demands the same
// success and the same written bytes. Inputs are random records of every operation, download
// answers randomly cut or altered, hand-written messages in the forms other toolkits send, bad
// bytes placed at many offsets, and UTF-16 and ISO-8859-1 encodings. Namespace is the target
// namespace of every written message.
const QString Namespace = u"urn:test:marlio"_s;

QByteArray Written(const bq::WireType& type, const void* values)
{
    // The element name r and Namespace are fixed, so two readers that got the same values write
    // byte-identical output.
    return bq::SoapMessageWriter(Namespace).write(u"r"_s, type, values);
}

// What a reader made of a message: its values written out again, or that it failed.
struct Outcome {
    bool ok = false;
    QByteArray values;
    // Error text is only printed on a mismatch; ExpectSameOutcome never compares errors, so the
    // readers may word them differently.
    QString error;
};

Outcome ReadByTree(const QByteArray& xml, const bq::WireType& type)
{
    // The tree reader parses first and reads second; a failure at either step becomes a failed
    // Outcome.
    const auto document = bq::TreeSoapDocument::Parse(xml);
    if (!document)
        return {false, {}, document.errorText()};
    // A fresh default record of the wire type, freed when values goes out of scope.
    const std::shared_ptr<void> values = type.create();
    if (const bq::Status read = document->read(type, values.get()); !read)
        return {false, {}, read.errorText()};
    return {true, Written(type, values.get()), {}};
}

Outcome ReadInOnePass(QByteArrayView xml, const bq::WireType& type)
{
    const std::shared_ptr<void> values = type.create();
    const auto read = bq::SoapMessageReader::Read(xml, type, values.get());
    if (!read)
        return {false, {}, read.errorText()};
    return {true, Written(type, values.get()), {}};
}

void ExpectSameOutcome(const QByteArray& xml, const bq::WireType& type, const std::string& what)
{
    const Outcome tree = ReadByTree(xml, type);
    const Outcome onePass = ReadInOnePass(xml, type);
    // The ASSERT on ok returns early, so values are only compared when both readers succeeded or
    // both failed. The first 2000 bytes of the message are printed to identify the case.
    ASSERT_EQ(tree.ok, onePass.ok) << what << "\ntree: " << tree.error.toStdString()
                                   << "\none pass: " << onePass.error.toStdString() << "\n"
                                   << xml.left(2000).toStdString();
    // When both fail, both values are empty and compare equal.
    EXPECT_EQ(tree.values, onePass.values) << what;
}

TEST(SoapReaderAgreement, RandomValuesOfEveryOperationReadTheSame)
{
    // A fixed seed produces the same records on every run, so a failure repeats.
    QRandomGenerator random(20261213);
    for (int round = 0; round < 40; ++round) {
        for (const bq::WireOperation& operation : bq::MarlioOperations()) {
            // Both the request parameters and the answer type of each operation are tried.
            for (const bq::WireType* type : {operation.params, operation.answer}) {
                const std::shared_ptr<void> values = type->create();
                FillWireRecord(*type, values.get(), random, AwkwardTexts(false));
                const QByteArray xml = Written(*type, values.get());
                ExpectSameOutcome(xml, *type, operation.name.toStdString());
                // The values themselves come back whole, with what the writer must replace.
                const Outcome read = ReadInOnePass(xml, *type);
                // Reading the writer's output and writing it again must give the exact same bytes.
                EXPECT_EQ(read.values, xml) << operation.name.toStdString();
            }
        }
    }
}

TEST(SoapReaderAgreement, DamagedMessagesFailOrReadTheSame)
{
    QRandomGenerator random(7);
    const bq::WireOperation& download = *bq::FindMarlioOperation(QString(bq::Operation::dodownload));
    const QByteArray marks = "<>&\"'/#= a1";
    for (int round = 0; round < 300; ++round) {
        const std::shared_ptr<void> values = download.answer->create();
        FillWireRecord(*download.answer, values.get(), random, AwkwardTexts(false));
        QByteArray xml = Written(*download.answer, values.get());
        // Every third round cuts the message to a random length shorter than the whole. A cut
        // message must never read as complete.
        if (round % 3 == 0) {
            xml.truncate(random.bounded(static_cast<int>(xml.size())));
            EXPECT_FALSE(ReadInOnePass(xml, *download.answer).ok);
            continue;
        }
        // Anywhere after the XML declaration, which the readers check differently.
        const qsizetype start = xml.indexOf("?>") + 2;
        // at lies between start and the last byte. One byte there is replaced by a mark chosen to
        // break tags, attributes, entities, references and ids.
        const qsizetype at = start + random.bounded(static_cast<int>(xml.size() - start));
        xml[at] = marks.at(random.bounded(static_cast<int>(marks.size())));
        const Outcome onePass = ReadInOnePass(xml, *download.answer);
        if (onePass.error.contains(u"ismétlődő azonosító"_s))
            continue; // an id made equal to another: refused, where the tree reader took the last one
        ExpectSameOutcome(xml, *download.answer, "damaged at " + std::to_string(at));
    }
}

QByteArray Envelope(const QByteArray& body, const QByteArray& header = {})
{
    // The optional header is placed before Body, for the case whose value lives in the Header.
    return "<?xml version='1.0' encoding='UTF-8'?>\n"
           "<S:Envelope xmlns:S='http://schemas.xmlsoap.org/soap/envelope/' "
           "xmlns:E='http://schemas.xmlsoap.org/soap/encoding/' "
           "xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance' xmlns:xsd='http://www.w3.org/2001/XMLSchema'>"
        + header + "<S:Body>" + body + "</S:Body></S:Envelope>";
}

struct FormCase {
    const char* name;
    QLatin1StringView operation;
    QByteArray xml;
};

class SoapReaderForms : public ::testing::TestWithParam<FormCase> { };

TEST_P(SoapReaderForms, ReadTheSameAsTheTreeReader)
{
    const FormCase& form = GetParam();
    // Each form is read as the answer of its named operation.
    const bq::WireType& answer = *bq::FindMarlioOperation(QString(form.operation))->answer;
    ExpectSameOutcome(form.xml, answer, form.name);
}

// A category body shared by several cases. It has no csp_ids, so each case can add its own.
const QByteArray Category = "<category_id>5</category_id><category_description>Bútor</category_description>";

// Broken messages appear alongside readable ones; only agreement is checked, so a case passes when
// both readers fail. 2147483648 is one past the largest qint32 and -2147483648 the smallest. In
// the other-toolkits case the t prefix is rebound to urn:other on regions, so that type attribute
// is not a schema type.
INSTANTIATE_TEST_SUITE_P(
    , SoapReaderForms,
    ::testing::Values(
        FormCase{"valueBeforeItsReference", bq::Operation::getcategories,
                 Envelope("<m:r xmlns:m='urn:x'><returncode>1</returncode><data href='#list'/></m:r>"
                          "<c id='c1'>"
                          + Category
                          + "</c><a id='list'><item href='#c1'/><item href='#c2'/></a>"
                            "<c id='c2'><category_id>6</category_id><csp_ids href='#ids'/></c>"
                            "<a id='ids'><i><csp_id>3</csp_id></i></a>")},
        FormCase{"sharedValues", bq::Operation::getcategories,
                 Envelope("<m:r xmlns:m='urn:x'><data href='#list'/></m:r>"
                          "<a id='list'><item href='#c'/><item href='#c'/><item href='#c'/></a>"
                          "<c id='c'>"
                          + Category
                          + "<csp_ids href='#ids'/></c><a id='ids'><i href='#p'/><i href='#p'/></a>"
                            "<p id='p'><csp_id>9</csp_id></p>")},
        FormCase{"chainOfReferences", bq::Operation::getcategories,
                 Envelope("<m:r xmlns:m='urn:x'><data href='#x'/></m:r><y id='x' href='#y'/>"
                          "<z id='y' href='#z'/><a id='z'><item href='#c'/></a><c id='c'>"
                          + Category + "</c>")},
        FormCase{"inlineValueReferredToLater", bq::Operation::getcategories,
                 Envelope("<m:r xmlns:m='urn:x'><data><item id='c'>" + Category
                          + "</item><item href='#c'/><item href='#d'/></data></m:r>"
                            "<d id='d'><category_id>8</category_id></d>")},
        FormCase{"valueInTheHeader", bq::Operation::getcategories,
                 Envelope("<m:r xmlns:m='urn:x'><data href='#h'/></m:r>",
                          "<S:Header><a id='h'><item>" + Category + "</item></a></S:Header>")},
        FormCase{"nilValues", bq::Operation::dodownload,
                 Envelope("<m:r xmlns:m='urn:x'><result href='#n'/><product href='#p'/></m:r>"
                          "<n id='n' xsi:nil='true'/><p id='p'><product_title xsi:nil='1'/>"
                          "<product_image href='#i'/></p><a id='i'><item href='#n'/><item xsi:nil='true'/></a>")},
        FormCase{"entitiesCdataCommentsAndLineEnds", bq::Operation::dodownload,
                 Envelope("<m:r xmlns:m='urn:x'><returntext>a&amp;b&#13;&#x151;<!-- x -->c<![CDATA[<d>\r\n]]>"
                          "<?pi x?>\r\ne\rf</returntext><product><product_title>&lt;&gt;&quot;&apos;</product_title>"
                          "<product_description>x<b>skipped</b>y</product_description></product></m:r>")},
        FormCase{"base64InPiecesAndTexts", bq::Operation::dodownload,
                 Envelope("<m:r xmlns:m='urn:x'><returntext xsi:type='xsd:base64Binary'>SGli\r\n w6Fz</returntext>"
                          "<product><product_image><item><pic>/9j/\n4AAQ&#10;SkZJ</pic></item>"
                          "<item><pic xsi:type='E:base64'><![CDATA[AAEC]]></pic></item></product_image>"
                          "</product></m:r>")},
        FormCase{"namespacesOfOtherToolkits", bq::Operation::getversions,
                 Envelope("<r xmlns='urn:default'><data xmlns:t='http://www.w3.org/1999/XMLSchema-instance' "
                          "xmlns:s='http://www.w3.org/1999/XMLSchema'><categories t:type='s:string'>1</categories>"
                          "<regions xmlns:t='urn:other' t:type='s:base64'>2</regions>"
                          "<qor_version xsi:type='xsd:int'> +27 </qor_version></data></r>")},
        FormCase{"numbersInOtherForms", bq::Operation::getversions,
                 Envelope("<r><returncode>\n 007 \t</returncode><data><qor_version>-2147483648</qor_version>"
                          "<categories>x</categories></data></r>")},
        FormCase{"numberTooLarge", bq::Operation::getversions, Envelope("<r><returncode>2147483648</returncode></r>")},
        FormCase{"numberInOtherDigits", bq::Operation::getversions,
                 Envelope("<r><returncode>\xd9\xa3</returncode></r>")},
        FormCase{"fieldTwiceAndUnknownElements", bq::Operation::getcountries,
                 Envelope("<r><returncode>1</returncode><returncode>2</returncode><x id='q'><y/></x>"
                          "<data><item><id>1</id><id>2</id><name>a</name></item></data>"
                          "<data><item><name>b</name></item></data></r>")},
        FormCase{"selfReference", bq::Operation::getcategories,
                 Envelope("<m:r xmlns:m='urn:x'><data href='#a'/></m:r><a id='a'><item href='#c'/></a>"
                          "<c id='c'><csp_ids href='#a'/></c>")},
        FormCase{"referenceToNothing", bq::Operation::getcategories,
                 Envelope("<m:r xmlns:m='urn:x'><data href='#a'/></m:r><a id='b'/>")},
        FormCase{"undeclaredPrefix", bq::Operation::getcategories, Envelope("<m:r><returncode>1</returncode></m:r>")},
        FormCase{"misnestedTags", bq::Operation::getcategories, Envelope("<r><returncode>1</r></returncode>")},
        FormCase{"unknownEntity", bq::Operation::getcategories, Envelope("<r><returntext>&nbsp;</returntext></r>")},
        FormCase{"cdataEndInText", bq::Operation::getversions, Envelope("<r><returntext>a]]>b</returntext></r>")},
        FormCase{"greaterThanInText", bq::Operation::getversions,
                 Envelope("<r><returntext>a > b ]] > c ]></returntext></r>")},
        FormCase{"lessThanInAttribute", bq::Operation::getversions,
                 Envelope("<r><returncode xsi:type='xsd:<int'>1</returncode></r>")},
        FormCase{"attributeWithoutItsQuote", bq::Operation::getversions,
                 Envelope("<r><returncode xsi:type='xsd:int>1</returncode></r>")},
        FormCase{"textAfterTheEnvelope", bq::Operation::getcategories, Envelope("<r/>") + "x"},
        FormCase{"notAnEnvelope", bq::Operation::getcategories, "<Envelope><Body><r/></Body></Envelope>"},
        FormCase{"headerOnly", bq::Operation::getcategories,
                 "<S:Envelope xmlns:S='http://schemas.xmlsoap.org/soap/envelope/'><S:Header/></S:Envelope>"}),
    [](const auto& info) { return std::string(info.param.name); });

// The character check reads many bytes at a time: a fault is found wherever it stands against
// those steps, and a good character beside one does not hide it.
TEST(SoapReaderAgreement, ABadCharacterIsFoundWhereverItStands)
{
    const bq::WireType& answer = *bq::FindMarlioOperation(QString(bq::Operation::getversions))->answer;
    // Each byte sequence here is one the reader must reject as an invalid character or UTF-8
    // sequence.
    const QByteArray faults[] = {"\x01", "\x1F", "\xFF", "\xC0\x80", "\xE2\x82", "\xED\xA0\x80", "\xEF\xBF\xBE"};
    for (qsizetype at = 0; at < 40; ++at) {
        // before grows by one byte for each offset, with a two-byte character added every third
        // time. The fault lands at every alignment against the reader's steps, sometimes straight
        // after a multi-byte character.
        const QByteArray before = QByteArray(at, 'a') + (at % 3 == 0 ? "\xC3\xA9" : "");
        const QByteArray good
            = Envelope("<r><returntext>" + before + "\xC5\x91" + QByteArray(40, 'b') + "</returntext></r>");
        ASSERT_TRUE(ReadInOnePass(good, answer).ok) << at;
        for (const QByteArray& fault : faults) {
            const QByteArray bad
                = Envelope("<r><returntext>" + before + fault + QByteArray(40, 'b') + "</returntext></r>");
            const Outcome read = ReadInOnePass(bad, answer);
            ASSERT_FALSE(read.ok) << at << ' ' << fault.toHex().constData();
            EXPECT_TRUE(read.error.contains(u"érvénytelen karaktert vagy UTF-8 bájtsort"_s))
                << read.error.toStdString();
            // Beyond failing with the right text, the one-pass reader must also agree with the
            // tree reader.
            ExpectSameOutcome(bad, answer, "fault at " + std::to_string(at));
        }
    }
}

TEST(SoapReaderAgreement, MessagesInOtherEncodingsReadTheSame)
{
    const bq::WireType& answer = *bq::FindMarlioOperation(QString(bq::Operation::getcountries))->answer;
    const QString text = u"<S:Envelope xmlns:S='http://schemas.xmlsoap.org/soap/envelope/'><S:Body><r>"
                         u"<returntext>Győr–Sopron</returntext><data><item><id>1</id><name>Kőszeg</name></item>"
                         u"</data></r></S:Body></S:Envelope>"_s;
    // Little-endian UTF-16 with a byte order mark, matching the encoding the declaration names.
    QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    ExpectSameOutcome(utf16.encode(u"<?xml version='1.0' encoding='UTF-16'?>"_s + text), answer, "UTF-16");
    QStringEncoder latin1(QStringEncoder::Latin1);
    // The names containing ő and the en dash are swapped for names Latin-1 can encode.
    const QString western = QString(text).replace(u"Győr–Sopron"_s, u"Pécs"_s).replace(u"Kőszeg"_s, u"Sárvár"_s);
    const QByteArray declared = latin1.encode(u"<?xml version='1.0' encoding='ISO-8859-1'?>"_s + western);
    ExpectSameOutcome(declared, answer, "ISO-8859-1");
    // Agreement alone would also pass if both readers misread the bytes, so the written values
    // must show the Latin-1 á decoded correctly.
    EXPECT_TRUE(ReadInOnePass(declared, answer).values.contains("Sárvár"));
}

} // namespace
