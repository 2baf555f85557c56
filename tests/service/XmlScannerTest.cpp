// The scanner reads names, attribute values and texts in blocks of sixteen bytes where the
// document has them, and byte by byte near its end: every length and every place of a marked byte
// reads alike. An end tag is compared with the open element where it stands; one that differs
// from it in any way is refused as before.
#include "service/XmlScanner.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One byte sequence put into a value or text at every position, with what reading it should
// report.
struct Marked {
    QByteArray bytes;
    bool plain;   // read as it stands
    bool refused; // not allowed in an attribute value
};

TEST(XmlScanner, AttributeValuesOfEveryLengthHoldWhatTheyHold)
{
    // Tab, newline and CRLF are expected to read as not plain, as is an entity. An apostrophe
    // inside a double-quoted value, and the two-byte é, are plain. A raw < and an unknown entity
    // must be refused.
    const Marked marks[] = {{"", true, false},    {"'", true, false},     {"&amp;", false, false},
                            {"\t", false, false}, {"\n", false, false},   {"\r\n", false, false},
                            {"<", false, true},   {"&bad;", false, true}, {"\xC3\xA9", true, false}};
    for (const Marked& mark : marks) {
        // Lengths up to 40 and every position of the mark cover the sixteen-byte blocks, the
        // byte-by-byte tail and the mark straddling their boundary.
        for (int length = 0; length <= 40; ++length) {
            for (int at = 0; at <= length; ++at) {
                // For length 3 and at 1 the value is "v", the mark, then "ww".
                const QByteArray value = QByteArray(at, 'v') + mark.bytes + QByteArray(length - at, 'w');
                // The second attribute b='x' checks that scanning resumes just after the closing
                // quote of the first.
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
                // raw holds the value's bytes as written, with entities and line breaks
                // unresolved. The plain flag says whether they need resolving.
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
        // The value opens with a double quote, so the single quote before "/>" never closes it.
        const QByteArray document = "<r a=\"" + QByteArray(length, 'v') + "'/>";
        bq::XmlNamespaceLog namespaces;
        bq::XmlScanner scanner(document, namespaces);
        EXPECT_EQ(scanner.next(), bq::XmlScanner::Token::Error) << length;
        // The scanner's own error text for an unclosed attribute value is expected here.
        EXPECT_TRUE(scanner.errorText().contains(u"lezáratlan attribútumérték"_s)) << scanner.errorText().toStdString();
    }
}

TEST(XmlScanner, NamesOfEveryLengthAreSplitAtTheirPrefix)
{
    for (int prefixLength = 0; prefixLength <= 20; ++prefixLength) {
        for (int localLength = 1; localLength <= 20; ++localLength) {
            const QByteArray prefix(prefixLength, 'p');
            const QByteArray local = QByteArray(localLength - 1, 'n') + 'e';
            // For prefix length 2 and local length 3 the document is <pp:nne xmlns:pp='urn:p'
            // pp:nne='1'></pp:nne>. For prefix length 0 the default namespace is declared instead.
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
            // The end tag is matched to its start tag, so it reports the same local name.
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
            // The error text must end with the undeclared prefix, so the name is kept whole at
            // every length.
            EXPECT_TRUE(scanner.errorText().endsWith(u"nem deklarált névtér-előtag: "_s + QString::fromLatin1(prefix)))
                << scanner.errorText().toStdString();
        }
    }
}

// What reading a document to its end gave: the tokens with their names or texts, or the error.
QString Tokens(const QByteArray& document)
{
    bq::XmlNamespaceLog namespaces;
    bq::XmlScanner scanner(document, namespaces);
    QString read;
    // The loop has no exit condition. It ends only when End or Error returns.
    for (bq::XmlScanner::Token token = scanner.next();; token = scanner.next()) {
        switch (token) {
        case bq::XmlScanner::Token::StartElement:
            read += u'<' + QString::fromUtf8(scanner.qualifiedName()) + u'|' + QString::fromUtf8(scanner.localName())
                + u'>';
            break;
        case bq::XmlScanner::Token::EndElement:
            read += u"</"_s + QString::fromUtf8(scanner.qualifiedName()) + u'|' + QString::fromUtf8(scanner.localName())
                + u'>';
            break;
        case bq::XmlScanner::Token::Text:
            // Texts are quoted, with "!" after the closing quote when the scanner marks the text
            // as not plain.
            read += u'"' + QString::fromUtf8(scanner.rawText()) + (scanner.textIsPlain() ? u"\"" : u"\"!");
            break;
        case bq::XmlScanner::Token::End:
            return read;
        case bq::XmlScanner::Token::Error:
            // Tokens read before the error are kept, so a case can show how far the scanner got.
            return read + u"error: "_s + scanner.errorText();
        }
    }
}

TEST(XmlScanner, EndTagsCloseOnlyTheirOwnElement)
{
    struct Case {
        QByteArray document;
        QString read;
    };
    const QString mismatch = u"nem a megnyitott elemet zárja"_s;
    const QString badEndTag = u"hibás záró címke"_s;
    const Case cases[] = {
        {"<ab></ab>", u"<ab|ab></ab|ab>"_s},
        {"<ab></ab \n\t>", u"<ab|ab></ab|ab>"_s},
        {"<p:ab xmlns:p='u'><c/></p:ab>", u"<p:ab|ab><c|c></c|c></p:ab|ab>"_s},
        {"<ab></abc>", u"<ab|ab>error: "_s + mismatch},
        {"<abc></ab>", u"<abc|abc>error: "_s + mismatch},
        {"<ab></ab-c>", u"<ab|ab>error: "_s + mismatch},
        {"<ab></aB>", u"<ab|ab>error: "_s + mismatch},
        {"<ab></ab x>", u"<ab|ab>error: "_s + badEndTag},
        {"<ab></ab/>", u"<ab|ab>error: "_s + badEndTag},
        {"<ab></ab", u"<ab|ab>error: "_s + badEndTag},
        {"<ab></ab ", u"<ab|ab>error: "_s + badEndTag},
        {"<ab></>", u"<ab|ab>error: "_s + badEndTag},
        {"<a><b></a></b>", u"<a|a><b|b>error: "_s + mismatch},
    };
    for (const Case& c : cases) {
        const QString read = Tokens(c.document);
        // An error is named by what its text says, after the line and column.
        const qsizetype error = c.read.indexOf(u"error: "_s);
        if (error < 0) {
            EXPECT_EQ(read.toStdString(), c.read.toStdString()) << c.document.toStdString();
            continue;
        }
        // The 7 is the length of "error: ". Tokens before the error must match exactly, while the
        // message only has to appear in the text after the line and column.
        EXPECT_TRUE(read.startsWith(c.read.first(error + 7)) && read.contains(c.read.sliced(error + 7)))
            << c.document.toStdString() << "\n"
            << read.toStdString();
    }
}

TEST(XmlScanner, TextsOfEveryLengthKeepWhatTheyHold)
{
    // In text, ">" alone is plain but "]]>" is refused. CRLF and an entity make the text not
    // plain.
    const Marked marks[] = {{"", true, false},    {"&amp;", false, false}, {"\r\n", false, false},   {">", true, false},
                            {"]]>", false, true}, {"&bad;", false, true},  {"\xC3\xA9", true, false}};
    for (const Marked& mark : marks) {
        for (int length = 0; length <= 80; ++length) {
            // Above 40 bytes the mark moves in steps of 7, which still crosses block boundaries
            // but keeps the run short.
            for (int at = 0; at <= length; at += (length > 40 ? 7 : 1)) {
                const QByteArray text = QByteArray(at, 't') + mark.bytes + QByteArray(length - at, 'u');
                // Marked bytes after the text are not the text's.
                for (const QByteArray& after : {QByteArray("</r>"), QByteArray("<e a='&amp;\r'/></r>")}) {
                    const QByteArray document = "<r>" + text + after;
                    const QString read = Tokens(document);
                    if (mark.refused) {
                        EXPECT_TRUE(read.startsWith(u"<r|r>error: "_s)) << document.toStdString() << read.toStdString();
                        continue;
                    }
                    const QString textRead
                        = text.isEmpty() ? QString() : u'"' + QString::fromUtf8(text) + (mark.plain ? u"\"" : u"\"!");
                    const QString expected
                        = u"<r|r>"_s + textRead + (after.startsWith("<e") ? u"<e|e></e|e>"_s : QString()) + u"</r|r>"_s;
                    EXPECT_EQ(read.toStdString(), expected.toStdString()) << document.toStdString();
                }
            }
        }
    }
}

} // namespace
