/*
 * Covers the small text helpers: field splitting, an ASCII-digit check, and Base64 without padding
 * or line breaks. It also covers Base64 text routed through the CP1250 code page, MD5 hex digests,
 * and the code page converter with its UTF-8 fallback for file text.
 */
#include "core/TextHelpers.h"
#include "core/Cp1250.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Only one trailing empty field is dropped: ";" gives one empty field and ";;" gives two.
TEST(SplitFieldsTest, EachSeparatorEndsAFieldAndATrailingEmptyFieldIsDropped)
{
    const struct {
        QString text;
        QStringList fields;
    } cases[] = {
        {u""_s, {}},
        {u"a"_s, {u"a"_s}},
        {u"a;b"_s, {u"a"_s, u"b"_s}},
        {u"a;b;"_s, {u"a"_s, u"b"_s}},
        {u"a;;b"_s, {u"a"_s, u""_s, u"b"_s}},
        {u";"_s, {u""_s}},
        {u";;"_s, {u""_s, u""_s}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bq::SplitFields(c.text, u';'), c.fields) << c.text.toStdString();
}

TEST(IsDigitsOnlyTest, AcceptsOnlyAsciiDigits)
{
    EXPECT_TRUE(bq::IsDigitsOnly(u"0123456789"));
    // An empty string counts as digits only, while non-ASCII digits are refused.
    EXPECT_TRUE(bq::IsDigitsOnly(u""));
    EXPECT_FALSE(bq::IsDigitsOnly(u"7x"));
    EXPECT_FALSE(bq::IsDigitsOnly(u"-1"));
    EXPECT_FALSE(bq::IsDigitsOnly(u"١٢"));
}

TEST(Base64Test, WritesWithoutPaddingAndReadsBack)
{
    // Padding is left off: one byte gives two characters, two bytes give three, three give four.
    EXPECT_EQ(bq::EncodeBase64("a"), u"YQ"_s);
    EXPECT_EQ(bq::EncodeBase64("ab"), u"YWI"_s);
    EXPECT_EQ(bq::EncodeBase64("abc"), u"YWJj"_s);
    // 60 bytes make 80 characters, long enough that a line-wrapping encoder would break them.
    EXPECT_EQ(bq::EncodeBase64(QByteArray(60, 'x')).contains(u'\n'), false);
    for (const QByteArray& bytes :
         {QByteArray("a"), QByteArray("ab"), QByteArray("abc"), QByteArray("\xff\x00\x10", 3)})
        EXPECT_EQ(bq::DecodeBase64(bq::EncodeBase64(bytes)), bytes);
}

TEST(Base64Test, DecodingSkipsLineBreaksAndStopsAtTheFirstForeignCharacter)
{
    // Line breaks are skipped, but decoding stops at '=' or any other foreign character and drops
    // everything after it.
    EXPECT_EQ(bq::DecodeBase64(u"YW\r\nJj"), QByteArray("abc"));
    EXPECT_EQ(bq::DecodeBase64(u"YWI=YWJj"), QByteArray("ab"));
    EXPECT_EQ(bq::DecodeBase64(u"YWJj*YWJj"), QByteArray("abc"));
    EXPECT_EQ(bq::DecodeBase64(u""), QByteArray());
}

TEST(Base64Test, TextValuesRoundTripThroughTheCodePage)
{
    const QString path = u"C:/Dokumentumok/Árvíztűrő tükörfúrógép.vdb"_s;
    // The text goes through the code page before Base64, so one accented character becomes one
    // byte.
    EXPECT_EQ(bq::DecodeBase64Text(bq::EncodeBase64Text(path)), path);
    EXPECT_EQ(bq::DecodeBase64(bq::EncodeBase64Text(u"ő"_s)), QByteArray("\xF5"));
}

TEST(Md5Test, LowerCaseHexDigest)
{
    EXPECT_EQ(bq::Md5Hex("demo"), u"fe01ce2a7fbac8fafaed7c982a04e229"_s);
    EXPECT_EQ(bq::Md5Hex(""), u"d41d8cd98f00b204e9800998ecf8427e"_s);
}

TEST(Cp1250Test, DecodesEncodesAndNeverLosesACharacterSilently)
{
    const QByteArray bytes("\x8A\xE1\xF5\xFB\x80", 5);
    EXPECT_EQ(bq::Cp1250::decode(bytes), u"Šáőű€"_s);
    EXPECT_EQ(bq::Cp1250::encode(u"Šáőű€"), bytes);

    bool lossless = true;
    // A character the code page lacks becomes '?' and clears the lossless flag rather than
    // vanishing.
    EXPECT_EQ(bq::Cp1250::encode(u"a中b", &lossless), QByteArray("a?b"));
    EXPECT_FALSE(lossless);
    // A file text the code page cannot hold is written as UTF-8 with a mark, and read back whole.
    const QByteArray file = bq::EncodeTextFileBytes(u"ár 中");
    EXPECT_TRUE(file.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(bq::DecodeTextFileBytes(file), u"ár 中"_s);
}

TEST(Cp1250Test, ReadersAcceptUtf8WithoutMark)
{
    EXPECT_EQ(bq::DecodeTextFileBytes(QByteArray("\xC3\xA1rv\xC3\xADz")), u"árvíz"_s);
    // Reading accepts the same text both as UTF-8 without a byte order mark and as single-byte
    // code page bytes.
    EXPECT_EQ(bq::DecodeTextFileBytes(QByteArray("\xE1rv\xEDz")), u"árvíz"_s);
}

} // namespace
