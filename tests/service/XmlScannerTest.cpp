// The scanner reads names and attribute values in blocks of sixteen bytes where the document has
// them, and byte by byte near its end: every length and every place of a marked byte reads alike.
#include "service/XmlScanner.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct Marked {
    QByteArray bytes;
    bool plain;   // read as it stands
    bool refused; // not allowed in an attribute value
};

TEST(XmlScanner, AttributeValuesOfEveryLengthHoldWhatTheyHold)
{
    const Marked marks[] = {{"", true, false},    {"'", true, false},     {"&amp;", false, false},
                            {"\t", false, false}, {"\n", false, false},   {"\r\n", false, false},
                            {"<", false, true},   {"&bad;", false, true}, {"\xC3\xA9", true, false}};
    for (const Marked& mark : marks) {
        for (int length = 0; length <= 40; ++length) {
            for (int at = 0; at <= length; ++at) {
                const QByteArray value = QByteArray(at, 'v') + mark.bytes + QByteArray(length - at, 'w');
                const QByteArray document = "<r a=\"" + value + "\" b='x'/>";
                const std::string what = document.toStdString();
                bq::XmlNamespaceLog namespaces;
                bq::XmlScanner scanner(document, namespaces);
                const bq::XmlScanner::Token token = scanner.next();
                if (mark.refused) {
                    EXPECT_EQ(token, bq::XmlScanner::Token::Error) << what;
                    continue;
                }
                ASSERT_EQ(token, bq::XmlScanner::Token::StartElement) << what << scanner.errorText().toStdString();
                ASSERT_EQ(scanner.attributes().size(), 2U) << what;
                EXPECT_EQ(scanner.attributes().at(0).raw, value) << what;
                EXPECT_EQ(scanner.attributes().at(0).plain, mark.plain) << what;
                EXPECT_EQ(scanner.attributes().at(1).raw, "x") << what;
            }
        }
    }
}

TEST(XmlScanner, AValueWithoutItsClosingQuoteIsRefusedAtEveryLength)
{
    for (int length = 0; length <= 40; ++length) {
        const QByteArray document = "<r a=\"" + QByteArray(length, 'v') + "'/>";
        bq::XmlNamespaceLog namespaces;
        bq::XmlScanner scanner(document, namespaces);
        EXPECT_EQ(scanner.next(), bq::XmlScanner::Token::Error) << length;
        EXPECT_TRUE(scanner.errorText().contains(u"lezáratlan attribútumérték"_s)) << scanner.errorText().toStdString();
    }
}

TEST(XmlScanner, NamesOfEveryLengthAreSplitAtTheirPrefix)
{
    for (int prefixLength = 0; prefixLength <= 20; ++prefixLength) {
        for (int localLength = 1; localLength <= 20; ++localLength) {
            const QByteArray prefix(prefixLength, 'p');
            const QByteArray local = QByteArray(localLength - 1, 'n') + 'e';
            const QByteArray name = prefix.isEmpty() ? local : QByteArray(prefix + ':' + local);
            const QByteArray declaration = prefix.isEmpty() ? QByteArray("xmlns") : QByteArray("xmlns:" + prefix);
            const QByteArray attribute = prefix.isEmpty() ? local : QByteArray(prefix + ':' + local);
            const QByteArray document
                = "<" + name + " " + declaration + "='urn:p' " + attribute + "='1'></" + name + ">";
            const std::string what = document.toStdString();
            bq::XmlNamespaceLog namespaces;
            bq::XmlScanner scanner(document, namespaces);
            ASSERT_EQ(scanner.next(), bq::XmlScanner::Token::StartElement) << what << scanner.errorText().toStdString();
            EXPECT_EQ(scanner.qualifiedName(), name) << what;
            EXPECT_EQ(scanner.localName(), local) << what;
            EXPECT_EQ(scanner.namespaceUri(), "urn:p") << what;
            // An unprefixed attribute is in no namespace, whatever the default is.
            EXPECT_EQ(scanner.attributes().at(1).namespaceUri, prefix.isEmpty() ? "" : "urn:p") << what;
            ASSERT_EQ(scanner.next(), bq::XmlScanner::Token::EndElement) << what << scanner.errorText().toStdString();
            EXPECT_EQ(scanner.localName(), local) << what;
        }
    }
}

TEST(XmlScanner, AnUndeclaredPrefixOfEveryLengthIsNamed)
{
    for (int prefixLength = 1; prefixLength <= 24; ++prefixLength) {
        const QByteArray prefix(prefixLength, 'q');
        for (const QByteArray& document :
             {QByteArray("<" + prefix + ":e/>"), QByteArray("<e " + prefix + ":a='1'/>")}) {
            bq::XmlNamespaceLog namespaces;
            bq::XmlScanner scanner(document, namespaces);
            EXPECT_EQ(scanner.next(), bq::XmlScanner::Token::Error) << document.toStdString();
            EXPECT_TRUE(scanner.errorText().endsWith(u"nem deklarált névtér-előtag: "_s + QString::fromLatin1(prefix)))
                << scanner.errorText().toStdString();
        }
    }
}

} // namespace
