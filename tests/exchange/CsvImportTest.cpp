/*
 * Runs CsvImport on CSV files written into a temporary folder and checks three things: the faults
 * it lists, the count it stores, and the columns of the last row in MarlioQor. The fixture holds
 * one listings database, the reference lists, a scripted interaction and an ErrorList, all shared
 * within a test. import() writes the lines and runs importFile; faults() and stored() then read
 * the results back. A parameterised suite covers field parsing, validation and flag columns.
 * Separate tests cover category properties, picture slots, rollback after a database failure, and
 * a missing file.
 */
#include "exchange/CsvImport.h"
#include "core/ErrorList.h"
#include "core/ScriptedInteraction.h"
#include "core/TextHelpers.h"
#include "exchange/ExchangeTestData.h"
#include "support/ListingsDatabase.h"
#include "support/TestFolders.h"
#include "support/TestJpeg.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

#include <functional>

using namespace Qt::StringLiterals;
using exchangetestdata::Record;

namespace {

// One reported fault: the record number taken from ErrorListLine::lineNo, and its text. The
// defaulted == lets whole QList<Fault> values be compared in EXPECT_EQ.
struct Fault {
    int record;
    QString text;
    bool operator==(const Fault&) const = default;
};

// gtest finds this overload, so a failed comparison prints each fault as "record. text".
void PrintTo(const Fault& fault, std::ostream* out)
{
    *out << fault.record << ". " << fault.text.toStdString();
}

// The import on a real listings file, with a file the test writes beside it.
class CsvImportTest : public ::testing::Test {
protected:
    // Every test needs a created listings file; an ASSERT in SetUp skips the test body when it is
    // missing.
    void SetUp() override { ASSERT_TRUE(db.created); }

    // Rewrites the same lista.csv on each call, while errors keeps adding up across calls within
    // one test.
    bq::Result<bq::CsvImportOutcome> import(const QStringList& lines)
    {
        // EXPECT rather than ASSERT, because gtest's ASSERT macros cannot be used in a function
        // that returns a value.
        EXPECT_TRUE(exchangetestdata::WriteLines(csvFile, lines));
        return bq::CsvImport(db.connection, lists, folders.path(u"seged.jpg"_s), errors, ui).importFile(csvFile);
    }

    // Converts the ErrorList into Fault values in reporting order, so the order is part of every
    // comparison.
    QList<Fault> faults() const
    {
        QList<Fault> found;
        for (const bq::ErrorListLine& line : errors.lines())
            found.append({line.lineNo, line.text});
        return found;
    }

    // The row with the highest ID is the last listing stored. A failed query or an empty table
    // returns the text "<no row>", so a comparison fails visibly instead of matching an empty
    // value.
    QVariant stored(const QString& column) const
    {
        QSqlQuery query(db.connection.database());
        if (!query.exec(u"SELECT "_s + column + u" FROM MarlioQor ORDER BY ID DESC LIMIT 1"_s) || !query.next())
            return u"<no row>"_s;
        return query.value(0);
    }

    TestFolders folders;
    ListingsDatabase db;
    bq::ReferenceLists lists = exchangetestdata::Lists();
    bq::ScriptedInteraction ui;
    bq::ErrorList errors;
    QString csvFile = folders.path(u"lista.csv"_s);
};

// lines are the file's lines, faults the expected ErrorList entries in order, stored the expected
// count of listings, and values the columns to check on the last stored row.
struct ImportCase {
    const char* name;
    QStringList lines;
    QList<Fault> faults;
    int stored;
    // Column → value of the stored listing (the last one).
    std::map<QString, QVariant> values;
};

class CsvImportCases : public CsvImportTest, public ::testing::WithParamInterface<ImportCase> { };

// Each value is compared in its string form, so an integer 1 and the text "1" count as equal.
TEST_P(CsvImportCases, ReadsChecksAndStores)
{
    const ImportCase& c = GetParam();
    const bq::Result<bq::CsvImportOutcome> outcome = import(c.lines);
    ASSERT_TRUE(outcome.ok()) << outcome.errorText().toStdString();
    EXPECT_EQ(faults(), c.faults);
    EXPECT_EQ(outcome->stored, c.stored);
    // The row count must equal the reported count, so a record that is counted but not written, or
    // written but not counted, fails the test.
    EXPECT_EQ(db.count(), c.stored);
    for (const auto& [column, value] : c.values)
        EXPECT_EQ(stored(column).toString(), value.toString()) << column.toStdString();
}

// Fault texts used by several cases, exactly as CsvImport reports them.
const QString kDutch = u"Már nem létezik holland aukció"_s;
const QString kTooFew = u"kevesebb elem van, a kívántnál"_s;
const QString kBadOffer = u"Érvénytelen ajánlat (75-100 közti érték az elfogadott)"_s;

// The first 18 fields of a valid record plus the end marker, 19 fields in all. The import rejects
// this record with kTooFew.
QString nineteenFields()
{
    QStringList fields = Record().split(u';').mid(0, 18);
    fields.append(u"\"/*\""_s);
    return fields.join(u';');
}

// A record of the older layout: four picture columns, the description in column 29.
QString oldLayout(const QString& description)
{
    // The first 28 fields of Record(), then the description and the end marker, for 30 fields in
    // all.
    return Record().split(u';').mid(0, 28).join(u';') + u';' + description + u";\"/*\""_s;
}

INSTANTIATE_TEST_SUITE_P(
    Records, CsvImportCases,
    ::testing::Values(
        ImportCase{"valid_record_stored_being_edited",
                   {Record()},
                   {},
                   1,
                   {{u"ProductName"_s, u"Régi rádió"_s},
                    {u"ProductDesc"_s, u"<p>leírás</p>"_s},
                    {u"Uploaded"_s, u"n"_s},
                    {u"Finished"_s, u"a"_s},
                    {u"AuktionType"_s, 1},
                    {u"ProductMinPrice"_s, 0},
                    {u"ProductPlace"_s, u"Budapest"_s},
                    {u"Duration"_s, 10},
                    {u"Payment"_s, 7}}},
        ImportCase{"start_0_starts_when_uploaded", {Record({{7, u"0"_s}})}, {}, 1, {{u"ProductBidstartDate"_s, u""_s}}},
        ImportCase{"start_time_kept",
                   {Record({{7, u"2031. 02. 03. 9:05:00"_s}})},
                   {},
                   1,
                   {{u"ProductBidstartDate"_s, u"2031. 02. 03. 9:05:00"_s}}},
        ImportCase{"one_character_subtitle_not_stored",
                   {Record({{20, u"\"x\""_s}})},
                   {},
                   1,
                   {{u"Subtitle"_s, u""_s}, {u"Features"_s, 0}}},
        ImportCase{"subtitle_sets_its_feature",
                   {Record({{20, u"\"új\""_s}})},
                   {},
                   1,
                   {{u"Subtitle"_s, u"új"_s}, {u"Features"_s, 128}}},
        ImportCase{"record_over_three_lines",
                   {Record({{33, u"\"<p>első"_s}}).chopped(5), u"második"_s, u"harmadik</p>\";\"/*\""_s},
                   {},
                   1,
                   {{u"ProductDesc"_s, u"<p>elsőmásodikharmadik</p>"_s}}},
        ImportCase{"doubled_quotes",
                   {Record({{1, u"\"abc\"\"def\""_s}, {20, u"\"\""_s}})},
                   {},
                   1,
                   {{u"ProductName"_s, u"abc\"def"_s}, {u"Subtitle"_s, u""_s}}},
        ImportCase{"double_semicolon_in_text", {Record({{1, u"\"a;;b\""_s}})}, {}, 1, {{u"ProductName"_s, u"a; ;b"_s}}},
        ImportCase{"nineteen_fields", {nineteenFields()}, {{1, kTooFew}}, 0, {}},
        ImportCase{"no_end_marker_anywhere",
                   {Record().chopped(5), u"még egy sor"_s},
                   {{0, u"Hiányzó sorlezáró elem (/*)"_s}},
                   0,
                   {}},
        ImportCase{"last_line_without_end_ignored", {Record(), u"\"fél sor\";1;2"_s}, {}, 1, {}},
        ImportCase{"old_layout_description_with_http",
                   {oldLayout(u"\"<p>lásd http://pelda.hu</p>\""_s)},
                   {},
                   1,
                   {{u"ProductDesc"_s, u"<p>lásd http://pelda.hu</p>"_s}, {u"MainPic"_s, QByteArray()}}},
        ImportCase{"quantity_3_fixed_0_minimum_500",
                   {Record({{2, u"3"_s}, {4, u"0"_s}, {5, u"500"_s}})},
                   {{1, kDutch}},
                   0,
                   {}},
        ImportCase{"best_offer_75_without_automatic_flag",
                   {Record({{21, u"75"_s}, {22, u"1"_s}})},
                   {},
                   1,
                   {{u"BestofferPercent"_s, 75}, {u"Features"_s, 262144}, {u"ProductFlag"_s, 0}}},
        ImportCase{"best_offer_80_with_automatic_flag",
                   {Record({{21, u"80"_s}, {22, u"1"_s}})},
                   {},
                   1,
                   {{u"BestofferPercent"_s, 80}, {u"ProductFlag"_s, 256}}},
        ImportCase{"best_offer_out_of_range", {Record({{21, u"50"_s}})}, {{1, kBadOffer}}, 0, {}},
        ImportCase{"old_layout_letter_flags",
                   {Record({{9, u"c"_s}, {14, u"UJ"_s}, {16, u"Y"_s}, {17, u"y"_s}})},
                   {},
                   1,
                   {{u"ProductFlag"_s, 8 | 16 | 1 | 2}, {u"Warranty"_s, 1}}},
        ImportCase{"column_24_replaces_letter_flags",
                   {Record({{9, u"V"_s}, {24, u"1024"_s}})},
                   {},
                   1,
                   {{u"ProductFlag"_s, 1024}}},
        ImportCase{"same_prices_fixed_price_auction",
                   {Record({{3, u"2000"_s}, {4, u"2000"_s}, {5, u"2000"_s}})},
                   {},
                   1,
                   {{u"AuktionType"_s, 3}}},
        ImportCase{"faults_in_order",
                   {Record({{1, u"\"\""_s}, {10, u"99"_s}, {11, u"200"_s}, {12, u"98"_s}, {13, u"0"_s}})},
                   {{1, u"Nem adott meg Fizetési módot!"_s},
                    {1, u"Kérem adja meg az országot!"_s},
                    {1, u"Érvénytelen kategória"_s},
                    {1, u"Kérem adja meg a megyét!"_s},
                    {1, u"Kérem adja meg a termék nevét!"_s}},
                   0,
                   {}},
        ImportCase{"negative_amounts",
                   {Record({{2, u"0"_s}, {3, u"-1"_s}, {5, u"-2"_s}, {4, u"-3"_s}, {19, u"-4"_s}, {15, u"-5"_s}})},
                   {{1, u"Kérem valós mennyiséget adjon meg!"_s},
                    {1, u"Kérem valós kikiáltási árat adjon meg!"_s},
                    {1, u"Kérem valós minimál árat adjon meg!"_s},
                    {1, u"Kérem valós fix/villám árat adjon meg!"_s},
                    {1, u"Kérem valós licitlépcsőt adjon meg!"_s},
                    {1, u"Kérem valós hosszabbítási számot adjon meg!"_s}},
                   0,
                   {}},
        ImportCase{"closed_auction_of_one_forint",
                   {Record({{3, u"1"_s}, {18, u"32768"_s}})},
                   {{1, u"Nem lehet 1 ft-os minimálár nélküli aukció zárt"_s}},
                   0,
                   {}},
        ImportCase{"second_record_counted_after_a_bad_one",
                   {nineteenFields(), Record({{1, u"\"második\""_s}})},
                   {{1, kTooFew}},
                   1,
                   {{u"ProductName"_s, u"második"_s}}},
        ImportCase{"empty_description_saved_unquoted_by_a_spreadsheet",
                   {Record({{33, QString()}})},
                   {},
                   1,
                   {{u"ProductDesc"_s, u""_s}}},
        ImportCase{"blank_description_kept_when_quoted",
                   {Record({{33, u"\"  \""_s}})},
                   {},
                   1,
                   {{u"ProductDesc"_s, u"  "_s}}},
        ImportCase{"empty_title_field_keeps_the_columns",
                   {Record({{1, QString()}})},
                   {{1, u"Kérem adja meg a termék nevét!"_s}},
                   0,
                   {}}),
    [](const ::testing::TestParamInfo<ImportCase>& info) { return std::string(info.param.name); });

// Column 23 carries base64 text of id:value pairs ending in ';'. The pair with id 99 is dropped,
// and the other two come back in the order they were written.
TEST_F(CsvImportTest, PropertiesOfTheCategoryAreKept)
{
    const QString text = bq::EncodeBase64Text(u"12:3;15:piros;99:idegen;"_s);
    const bq::Result<bq::CsvImportOutcome> outcome = import({Record({{23, text}})});
    ASSERT_TRUE(outcome.ok());
    QSqlQuery query(db.connection.database());
    ASSERT_TRUE(query.exec(u"SELECT Property_id, Property FROM CatSpecProp ORDER BY rowid"_s));
    QStringList rows;
    while (query.next())
        rows.append(query.value(0).toString() + u'=' + query.value(1).toString());
    EXPECT_EQ(rows, (QStringList{u"12=3"_s, u"15=piros"_s}));
}

// Writes three files beside the CSV: a small JPEG, a wide JPEG, and a text file with a .jpg name.
TEST_F(CsvImportTest, PicturesFromFilesAndTheFaultsOfTheirSlots)
{
    const QByteArray small = MakeTestJpeg(64, 48);
    const QByteArray wide = MakeTestJpeg(1200, 300);
    {
        QFile file(folders.path(u"kep.jpg"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(small);
    }
    {
        QFile file(folders.path(u"szeles.jpg"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(wide);
    }
    {
        QFile file(folders.path(u"nem-kep.jpg"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("szöveg");
    }
    // Picture slots are columns 25 to 32. They hold a relative name with a trailing blank, an
    // absolute path, a missing file, the bare end marker, an ftp address, a quoted absolute path,
    // and, in column 32, the text file.
    const bq::Result<bq::CsvImportOutcome> outcome = import({Record({{25, u"kep.jpg "_s},
                                                                     {26, folders.path(u"szeles.jpg"_s)},
                                                                     {27, u"nincs-ilyen.jpg"_s},
                                                                     {28, u"/*"_s},
                                                                     {29, u"ftp://pelda.hu/kep.jpg"_s},
                                                                     {30, u"\""_s + folders.path(u"kep.jpg"_s) + u'"'},
                                                                     {32, u"nem-kep.jpg"_s}})});
    ASSERT_TRUE(outcome.ok()) << outcome.errorText().toStdString();
    EXPECT_EQ(faults(),
              (QList<Fault>{{1, u"A harmadik képet nem sikerült betölteni!"_s},
                            {1, u"Az ötödik képet nem sikerült betölteni!"_s},
                            {1, u"A nyolcadik képet nem sikerült betölteni!"_s}}));
    EXPECT_EQ(outcome->stored, 1);
    // Slot 25 maps to MainPic and slots 26 to 30 to Smallpic1 to Smallpic5. kep.jpg is found
    // despite the trailing blank and stored unchanged, and the 1200-pixel picture is narrowed to
    // 800.
    EXPECT_EQ(stored(u"MainPic"_s).toByteArray(), small);
    EXPECT_EQ(DecodeRgb(stored(u"Smallpic1"_s).toByteArray()).width, 800);
    EXPECT_TRUE(stored(u"Smallpic2"_s).isNull());
    EXPECT_EQ(stored(u"Smallpic5"_s).toByteArray(), small);
}

// A failure of the database in the middle undoes the listings stored before it.
TEST_F(CsvImportTest, DatabaseFailureLeavesTheFileAsItWas)
{
    // Dropping CatSpecProp makes storing the second record's properties fail. A count of 0 shows
    // that the first record, stored before the failure, was undone as well.
    QSqlQuery(db.connection.database()).exec(u"DROP TABLE CatSpecProp"_s);
    const QString properties = bq::EncodeBase64Text(u"12:3;"_s);
    const bq::Result<bq::CsvImportOutcome> outcome = import({Record(), Record({{23, properties}})});
    EXPECT_FALSE(outcome.ok());
    EXPECT_EQ(db.count(), 0);
}

// A file that does not exist yields a failed Result and stores nothing.
TEST_F(CsvImportTest, UnreadableFileIsAnError)
{
    const bq::Result<bq::CsvImportOutcome> outcome
        = bq::CsvImport(db.connection, lists, folders.path(u"seged.jpg"_s), errors, ui)
              .importFile(folders.path(u"nincs.csv"_s));
    EXPECT_FALSE(outcome.ok());
    EXPECT_EQ(db.count(), 0);
}

} // namespace
