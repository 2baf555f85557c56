/*
 * Tests the description text helpers. They wrap plain text in an HTML page with the content-type
 * meta and pull the body back out of an edited page. They also encode the work file in Latin-2
 * with numeric references. Last, they decide whether the marketplace's cleaned text differs from
 * what was sent beyond case, quotes and line ends.
 */
#include "editor/description/DescriptionText.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The meta line the wrapper inserts, taken once as a string to build the expected texts.
const QString Meta = bq::ContentTypeMeta.toString();

TEST(DescriptionTextTest, WrapsOnlyWhatHasNoHeadAndAddsTheMetaOnce)
{
    const struct {
        QString text;
        QString wrapped;
    } cases[] = {
        {u"abc"_s, u"<HTML><HEAD>"_s + Meta + u"</HEAD><body>abc</body></HTML>"_s},
        {QString(), u"<HTML><HEAD>"_s + Meta + u"</HEAD><body></body></HTML>"_s},
        {u"<HTML><HEAD><TITLE>t</TITLE></HEAD><BODY>x</BODY></HTML>"_s,
         u"<HTML><HEAD><TITLE>t</TITLE>"_s + Meta + u"</HEAD><BODY>x</BODY></HTML>"_s},
        {u"<HTML><HEAD>"_s + Meta + u"</HEAD><BODY>x</BODY></HTML>"_s,
         u"<HTML><HEAD>"_s + Meta + u"</HEAD><BODY>x</BODY></HTML>"_s},
        // The searches are case-sensitive: a lower-case head is no head.
        {u"<html><head></head><body>y</body></html>"_s,
         u"<HTML><HEAD>"_s + Meta + u"</HEAD><body><html><head></head><body>y</body></html></body></HTML>"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bq::WrapDescription(c.text), c.wrapped) << c.text.toStdString();
}

TEST(DescriptionTextTest, StoresTheBodyOfAnEditedDocumentAndKeepsAWrappedPlainText)
{
    // An upper-case page keeps only its body, and the tags come back in lower-case XHTML form, so
    // <BR> becomes <br />.
    EXPECT_EQ(bq::DescriptionFromDocument(u"<HTML><HEAD><META a=\"b\">"_s + Meta
                                          + u"</HEAD><BODY><B>Szép</B><BR>darab<BR></BODY></HTML>"_s),
              u"<B>Szép</B><br />darab<br />"_s);
    const QString wrapped = bq::WrapDescription(u"abc<br>"_s);
    // A page made by the wrapper comes back whole, and text that is no page passes unchanged.
    EXPECT_EQ(bq::DescriptionFromDocument(wrapped), wrapped);
    EXPECT_EQ(bq::DescriptionFromDocument(u"<p>x</p>"_s), u"<p>x</p>"_s);
}

TEST(DescriptionTextTest, WorkFileIsLatin2WithReferencesForOtherCharacters)
{
    // Latin-2 characters become single bytes: ő is 0xF5 and é is 0xE9.
    EXPECT_EQ(bq::WorkFileBytes(u"Aőű\u00e9Ő"_s), QByteArray("A\xF5\xFB\xE9\xD5"));
    // Characters outside Latin-2 become decimal references: € is U+20AC, written &#8364;.
    EXPECT_EQ(bq::WorkFileBytes(u"€ és \U0001F600"_s), QByteArray("&#8364; \xE9s &#128512;"));
    // Markup is not escaped, and the non-breaking space stays as its single Latin-2 byte.
    EXPECT_EQ(bq::WorkFileBytes(u"<a href=\"x\">\u00a0</a>"_s), QByteArray("<a href=\"x\">\xA0</a>"));
}

TEST(DescriptionTextTest, OnlyCaseQuotesAndCarriageReturnsCountAsUnchanged)
{
    const struct {
        QString sent;
        QString cleaned;
        bool differs;
    } cases[] = {
        {u"<p>abc</p>"_s, u"<p>abc</p>"_s, false},
        {u"<P>ABC</P>"_s, u"<p>abc</p>"_s, false},
        {u"<p class=\"a\">x</p>"_s, u"<p class=a>x</p>"_s, false},
        {u"a\r\nb"_s, u"a\nb"_s, false},
        {u"a\nb"_s, u"a\r\nb"_s, false},
        {QString(), QString(), false},
        {u"<p>abc</p><script>x()</script>"_s, u"<p>abc</p>"_s, true},
        {u"<a onclick=\"x\">a</a>"_s, u"<a>a</a>"_s, true},
        {u"abc"_s, u"abd"_s, true},
        {u"xabc"_s, u"abc"_s, true},
        {u"a b"_s, u"ab"_s, true},
    };
    // Removed scripts or attributes, changed letters and dropped characters, spaces included, all
    // count as a change.
    for (const auto& c : cases)
        EXPECT_EQ(bq::CleanedDescriptionDiffers(c.sent, c.cleaned), c.differs)
            << c.sent.toStdString() << " / " << c.cleaned.toStdString();
}

} // namespace
