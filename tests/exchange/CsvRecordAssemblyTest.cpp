/*
 * Checks AssembleCsvRecords, which joins lines into records and cuts them into tokens, against a
 * table of cases. It also checks TokenizeCsvRecord against a reference built on a regular
 * expression. The cases pin down the rules: lines within a record join with no separator, a
 * doubled quote becomes the marker *#*#*, each empty field becomes one blank, and a record ends at
 * an end marker. Lines after the last marker are dropped, and anyRecordEnd is false when no marker
 * appears at all. The tokenizer is compared on fixed texts and on 5000 random ones.
 */
#include "exchange/CsvRecordAssembly.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// anyRecordEnd defaults to true; only the no-marker case expects false.
struct AssemblyCase {
    const char* name;
    QStringList lines;
    QList<QStringList> records;
    bool anyRecordEnd = true;
};

class CsvRecordAssemblyTest : public ::testing::TestWithParam<AssemblyCase> { };

TEST_P(CsvRecordAssemblyTest, JoinsLinesAndCutsTokens)
{
    const AssemblyCase& c = GetParam();
    const bq::CsvRecords result = bq::AssembleCsvRecords(c.lines);
    EXPECT_EQ(result.records, c.records);
    EXPECT_EQ(result.anyRecordEnd, c.anyRecordEnd);
}

INSTANTIATE_TEST_SUITE_P(
    Records, CsvRecordAssemblyTest,
    ::testing::Values(
        AssemblyCase{"one_line_as_written",
                     {u"\"cím\";1;500;;\"/*\""_s},
                     {{u"\"cím\""_s, u"1"_s, u"500"_s, u" "_s, u"\"/*\""_s}}},
        // A spreadsheet cell with line breaks: the lines are joined without any separator.
        AssemblyCase{"record_over_three_lines",
                     {u"\"első"_s, u"második"_s, u"harmadik\";2;\"/*\""_s},
                     {{u"\"elsőmásodikharmadik\""_s, u"2"_s, u"\"/*\""_s}}},
        AssemblyCase{"doubled_quotes_marked",
                     {u"\"\";\"abc\"\"def\";\"/*\""_s},
                     {{u"*#*#*"_s, u"\"abc*#*#*def\""_s, u"\"/*\""_s}}},
        AssemblyCase{"empty_fields_become_blank",
                     {u"a;;;b;\"x;;y\";\"/*\""_s},
                     {{u"a"_s, u" "_s, u" "_s, u"b"_s, u"\"x; ;y\""_s, u"\"/*\""_s}}},
        AssemblyCase{"end_markers_of_a_spreadsheet",
                     {u"a;b;/*"_s, u"c;d;/*;"_s},
                     {{u"a"_s, u"b"_s, u"/*"_s}, {u"c"_s, u"d"_s, u"/*"_s}}},
        AssemblyCase{"lines_after_the_last_end_ignored", {u"a;\"/*\""_s, u"b;c"_s}, {{u"a"_s, u"\"/*\""_s}}},
        AssemblyCase{"short_line_ends_nothing", {u";/*"_s, u"x;/*"_s}, {{u""_s, u"/*x"_s, u"/*"_s}}},
        AssemblyCase{"no_end_marker_anywhere", {u"a;b"_s, u"c;d"_s}, {}, false},
        // An empty first field keeps its place, so the other columns do not move.
        AssemblyCase{"empty_first_field", {u";5;\"/*\""_s}, {{u""_s, u"5"_s, u"\"/*\""_s}}}),
    [](const ::testing::TestParamInfo<AssemblyCase>& info) { return std::string(info.param.name); });

// The tokens as a global match of the exchange file's regular expression finds them.
QStringList tokensOfPattern(const QString& recordText)
{
    // The alternatives are tried in order: a quoted run of at least one non-quote character, a run
    // without ';' or line breaks, a single ';', or a line end. For example, "a;b";c gives "a;b"
    // and c, while "" falls to the second alternative and stays a token.
    static const QRegularExpression pattern(u"\"[^\"]+\"|[^;\\r\\n]+|;|\\r?\\n"_s,
                                            QRegularExpression::MultilineOption
                                                | QRegularExpression::DotMatchesEverythingOption);
    QStringList tokens;
    // A leading separator would otherwise vanish with the dropped ';' tokens, so an empty token
    // keeps the first column's place. Later empty fields leave no token, so ";;" gives just one
    // empty token.
    if (recordText.startsWith(u';'))
        tokens.append(QString());
    QRegularExpressionMatchIterator matches = pattern.globalMatch(recordText);
    while (matches.hasNext()) {
        const QString token = matches.next().captured();
        // Separators and line ends are discarded. A lone \r matches no alternative, so globalMatch
        // skips over it.
        if (token != u";"_s && token != u"\n"_s && token != u"\r\n"_s)
            tokens.append(token);
    }
    return tokens;
}

TEST(CsvTokenizerTest, CutsLikeTheRegularExpression)
{
    const QStringList cases{u""_s,
                            u";"_s,
                            u"\"\""_s,
                            u"\"a\""_s,
                            u"\"a;b\";c"_s,
                            u"\"\"a\";b"_s,
                            u"\"open;no;close"_s,
                            u"a\"b\";c"_s,
                            u"x\r\ny\rz\n;\r"_s,
                            u"\"multi\r\nline\";\"/*\""_s,
                            u";;\"\";\"\"\";"_s,
                            u"ű\U0001F600;\"\U0001F600\""_s};
    for (const QString& text : cases)
        EXPECT_EQ(bq::TokenizeCsvRecord(text), tokensOfPattern(text)) << text.toStdString();

    // Random texts over the characters that steer the cutting.
    const QList<QString> pieces{u"\""_s, u";"_s, u"\r"_s, u"\n"_s, u"a"_s, u"ő"_s, u" "_s, u"\U0001F600"_s};
    // The fixed seed 15 produces the same texts on every run, so a failure can be reproduced.
    QRandomGenerator random(15);
    for (int round = 0; round < 5000; ++round) {
        QString text;
        // Up to 15 pieces per text; the emoji takes two UTF-16 units and tests surrogate handling.
        for (int n = random.bounded(16); n > 0; --n)
            text += pieces.at(random.bounded(pieces.size()));
        ASSERT_EQ(bq::TokenizeCsvRecord(text), tokensOfPattern(text)) << text.toStdString();
    }
}

} // namespace
