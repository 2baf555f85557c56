// Messages from outside are read in bounded memory: shared values are decoded once, and a message
// past a bound on size, nesting, elements or decoded content is an error with a clear text.
#include "service/MarlioOperations.h"
#include "service/MessageLimits.h"
#include "service/SoapMessageReader.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Checks the reader's bounds on messages from outside, using a dodownload answer and a
// getcategories answer. Envelope wraps a body, SharedPictureAnswer builds a multi-reference
// answer, and Read fills an answer record for the given operation. One test shows that a value
// referred to many times is decoded once and shared by every item. The others push size, nesting,
// element count, decoded data or value count past MessageLimits and look for each error's text
// fragment.
QByteArray Envelope(const QByteArray& body)
{
    return "<?xml version='1.0'?><S:Envelope xmlns:S='http://schemas.xmlsoap.org/soap/envelope/' "
           "xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance' xmlns:xsd='http://www.w3.org/2001/XMLSchema'>"
           "<S:Body>"
        + body + "</S:Body></S:Envelope>";
}

// A listing download answer whose picture array holds `references` references to one picture
// record, whose data is one Base64 value of `pictureBytes` bytes.
QByteArray SharedPictureAnswer(int references, qsizetype pictureBytes)
{
    QByteArray items;
    for (int i = 0; i < references; ++i)
        items += "<item href='#pic'/>";
    // The chain runs from the answer to #prod, then #images, whose items all point at #pic, whose
    // pic points at the one Base64 value #data. That value is sent once, about 4/3 of
    // pictureBytes, however many references there are.
    return Envelope("<m:dodownloadResponse xmlns:m='urn:x'><returncode>1</returncode><product href='#prod'/>"
                    "</m:dodownloadResponse>"
                    "<p id='prod'><product_id>7</product_id><product_image href='#images'/></p>"
                    "<a id='images'>"
                    + items
                    + "</a><i id='pic'><picid>1</picid><pic href='#data'/></i>"
                      "<d id='data' xsi:type='xsd:base64Binary'>"
                    + QByteArray(pictureBytes, 'x').toBase64() + "</d>");
}

template <typename Answer> bq::Result<Answer> Read(QLatin1StringView operation, const QByteArray& xml)
{
    Answer answer;
    const auto read = bq::SoapMessageReader::Read(xml, *bq::FindMarlioOperation(QString(operation))->answer, &answer);
    if (!read)
        return bq::Error{read.errorText()};
    return answer;
}

bq::Result<bq::DodownloadAnswer> ReadDownload(const QByteArray& xml)
{
    return Read<bq::DodownloadAnswer>(bq::Operation::dodownload, xml);
}

TEST(SoapMessageLimits, ValueReferredToManyTimesIsDecodedOnceAndShared)
{
    // 50 references to 10 000 bytes count as 500 000 decoded bytes, which stays within the bound.
    const auto read = ReadDownload(SharedPictureAnswer(50, 10000));
    ASSERT_TRUE(read.ok()) << read.errorText().toStdString();
    const bq::Array_Of_marlioimage& images = *read->product->product_image;
    ASSERT_EQ(images.size(), 50);
    EXPECT_EQ(images.first().pic, QByteArray(10000, 'x'));
    // Equal data pointers show that every item holds the same buffer, through QByteArray's
    // implicit sharing, rather than a copy.
    EXPECT_EQ(images.last().pic.constData(), images.first().pic.constData());
}

TEST(SoapMessageLimits, SharedValueCannotMultiplyPastTheDecodedBound)
{
    // 1.4 MB on the wire, 200 MB once every reference is counted.
    const auto read = ReadDownload(SharedPictureAnswer(200, 1024 * 1024));
    // The value is held only once, as the previous test shows, but the decoded bound still counts
    // it once for each reference.
    ASSERT_FALSE(read.ok());
    EXPECT_TRUE(read.errorText().contains(u"túl sok adat"_s)) << read.errorText().toStdString();
}

struct OverLimitCase {
    const char* name;
    // A function rather than a byte array, so each large message is built only when its case runs.
    QByteArray (*xml)();
    const char* errorPart;
};

class SoapMessageOverLimit : public ::testing::TestWithParam<OverLimitCase> { };

TEST_P(SoapMessageOverLimit, IsRefusedWithAClearText)
{
    const auto read = Read<bq::CategoriesAnswer>(bq::Operation::getcategories, GetParam().xml());
    ASSERT_FALSE(read.ok());
    EXPECT_TRUE(read.errorText().contains(QString::fromUtf8(GetParam().errorPart))) << read.errorText().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    , SoapMessageOverLimit,
    ::testing::Values(OverLimitCase{"tooLarge",
                                    []() -> QByteArray {
                                        // MaxBodyBytes spaces after the envelope take the total
                                        // past the bound by at least the envelope's own length.
                                        QByteArray padding(bq::MessageLimits::MaxBodyBytes, ' ');
                                        return Envelope("<m:getcategoriesResponse xmlns:m='urn:x'/>") + padding;
                                    },
                                    "túl nagy üzenet"},
                      OverLimitCase{"tooDeep",
                                    []() -> QByteArray {
                                        // MaxNesting levels of <a> inside Envelope and Body put
                                        // the innermost element deeper than the bound.
                                        const int depth = bq::MessageLimits::MaxNesting;
                                        return Envelope(QByteArray("<a>").repeated(depth)
                                                        + QByteArray("</a>").repeated(depth));
                                    },
                                    "túl mélyen egymásba ágyazott elemek"},
                      OverLimitCase{"tooManyElements",
                                    []() -> QByteArray {
                                        // MaxElements empty <x/> elements, plus the envelope, body
                                        // and response elements, exceed the element count.
                                        return Envelope("<m:getcategoriesResponse xmlns:m='urn:x'>"
                                                        + QByteArray("<x/>").repeated(bq::MessageLimits::MaxElements)
                                                        + "</m:getcategoriesResponse>");
                                    },
                                    "túl sok elem"},
                      OverLimitCase{"tooManyValues",
                                    []() -> QByteArray {
                                        // 2 000 references to one category whose property list holds 1 000
                                        // references to one property: 2 million records from 3 000 elements.
                                        const QByteArray categories
                                            = QByteArray("<item href='#category'/>").repeated(2000);
                                        const QByteArray properties
                                            = QByteArray("<item href='#property'/>").repeated(1000);
                                        // data points at the tree, every tree item at the one
                                        // category, and that category's csp_ids at the one
                                        // property list. Each category reference therefore reaches
                                        // every property reference.
                                        return Envelope("<m:getcategoriesResponse xmlns:m='urn:x'><data href='#tree'/>"
                                                        "</m:getcategoriesResponse><a id='tree'>"
                                                        + categories
                                                        + "</a><c id='category'><category_id>5</category_id>"
                                                          "<csp_ids href='#properties'/></c><a id='properties'>"
                                                        + properties + "</a><p id='property'><csp_id>1</csp_id></p>");
                                    },
                                    "túl sok érték"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
