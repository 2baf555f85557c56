/*
 * Tests the CSV export of listings and sold items against real database files made by
 * ListingsDatabase, writing to lista.csv in a TestFolders directory. The listing helper inserts a
 * row with a full set of default values that each test overrides as needed. exportListings runs
 * bq::ExportListingsToCsv on a list of IDs, with ui recording messages and progress. Tests read
 * the written file back through bq::DecodeTextFileBytes and compare it field by field. They cover
 * the picture folder beside the file, the encoding, the selection order, a broken picture, the
 * final messages and the full run with its file dialog.
 */
#include "exchange/CsvExport.h"
#include "core/Cp1250.h"
#include "core/ListingCodes.h"
#include "core/ScriptedInteraction.h"
#include "core/TextHelpers.h"
#include "exchange/CsvExportRun.h"
#include "support/ListingsDatabase.h"
#include "support/TestFolders.h"
#include "support/TestJpeg.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {

// Returns the whole file, or an empty array if it cannot be opened, so a missing file compares as
// empty.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The export of listings and sold items from real database files.
class CsvExportTest : public ::testing::Test {
protected:
    // Stops each test early if the database file was not created.
    void SetUp() override { ASSERT_TRUE(db.created); }

    // Inserts a listing with fixed defaults and returns its new ID; keys in more replace equal
    // default keys or add further columns, because QVariantMap::insert overwrites.
    qint64 listing(const QVariantMap& more = {})
    {
        QVariantMap row{{u"ProductName"_s, u"Rádió"_s},
                        {u"ProductQt"_s, 1},
                        {u"ProductUpsetPrice"_s, 1000},
                        {u"ProductFixPrice"_s, 0},
                        {u"ProductMinPrice"_s, 0},
                        {u"ProductPlace"_s, u"Győr"_s},
                        {u"ProductBidstartDate"_s, u"0"_s},
                        {u"Duration"_s, 10},
                        {u"region"_s, 5},
                        {u"Category"_s, 100},
                        {u"Country"_s, 1},
                        {u"Payment"_s, 7},
                        {u"ProductReBidTime"_s, 2},
                        {u"Warranty"_s, 3},
                        {u"Features"_s, 4},
                        {u"ProductBidInc"_s, 50},
                        {u"Subtitle"_s, u"alcím"_s},
                        {u"BestofferPercent"_s, 80},
                        {u"ProductFlag"_s, 512},
                        {u"ProductDesc"_s, u"<p>szép</p>"_s},
                        {u"Uploaded"_s, u"n"_s}};
        row.insert(more);
        return db.insert(row);
    }

    bq::Result<bq::CsvExportOutcome> exportListings(const QList<qint64>& ids)
    {
        return bq::ExportListingsToCsv(db.connection, ids, csvFile, ui);
    }

    QString written() const { return bq::DecodeTextFileBytes(fileBytes(csvFile)); }

    TestFolders folders;
    ListingsDatabase db;
    bq::ScriptedInteraction ui;
    // Initialised from folders, so folders has to stay declared before it.
    QString csvFile = folders.path(u"lista.csv"_s);
};

TEST_F(CsvExportTest, ListingRecordLaidOutColumnByColumn)
{
    // The name holds a quote and a semicolon, and the description holds both a CRLF and an LF
    // break.
    const qint64 id = listing(
        {{u"ProductDesc"_s, u"<p>első\r\nmásodik\nharmadik</p>"_s}, {u"ProductName"_s, u"24\" monitor; új"_s}});
    const bq::Result<bq::CsvExportOutcome> outcome = exportListings({id});
    ASSERT_TRUE(outcome.ok()) << outcome.errorText().toStdString();
    EXPECT_EQ(outcome->rows, 1);
    EXPECT_FALSE(outcome->withProperties);
    // No pictures: nine separators in a row between column 24 and column 33.
    EXPECT_EQ(written(),
              u"\"24\"\" monitor; új\";1;1000;0;0;Győr;0;10;\"\";5;100;1;7;\"\";2;3;\"\";4;50;\"alcím\";80;\"\";;512"
              u";;;;;;;;;\"<p>első  második harmadik</p>\";\"/*\"\r\n"_s);
    // Without pictures, no folder named after the CSV file is made.
    EXPECT_FALSE(QDir(folders.path(u"lista"_s)).exists());
}

TEST_F(CsvExportTest, PropertiesInColumn23AndPicturesBesideTheFile)
{
    const QByteArray jpeg = MakeTestJpeg(40, 30);
    // Pictures fill only the first and last slots; the plain listing without properties is
    // exported first.
    const qint64 id = listing({{u"MainPic"_s, jpeg}, {u"Smallpic7"_s, jpeg}});
    db.insert({{u"product_id"_s, id}, {u"Property_id"_s, 12}, {u"Property"_s, u"3"_s}}, u"CatSpecProp"_s);
    db.insert({{u"product_id"_s, id}, {u"Property_id"_s, 15}, {u"Property"_s, u"piros"_s}}, u"CatSpecProp"_s);
    const qint64 plain = listing({{u"ProductName"_s, u"Lámpa"_s}});

    const bq::Result<bq::CsvExportOutcome> outcome = exportListings({plain, id});
    ASSERT_TRUE(outcome.ok()) << outcome.errorText().toStdString();
    // withProperties is set even though the first exported listing has no properties.
    EXPECT_TRUE(outcome->withProperties);
    const QStringList lines = written().split(u"\r\n"_s, Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines.at(0).startsWith(u"\"Lámpa\""_s));
    const QStringList fields = lines.at(1).split(u';');
    ASSERT_EQ(fields.size(), 34);
    // Field 22, the 23rd column, holds the pairs of Property_id and value, each ending in a
    // semicolon, as Base64 text.
    EXPECT_EQ(fields.at(22), bq::EncodeBase64Text(u"12:3;15:piros;"_s));
    const QString folder = QDir(folders.dir.path()).absoluteFilePath(u"lista"_s);
    const QString first = folder + u'/' + QString::number(id) + u"_1.jpg"_s;
    const QString last = folder + u'/' + QString::number(id) + u"_8.jpg"_s;
    // Fields 24 to 31 hold the eight picture paths in slot order, empty for empty slots; each path
    // joins the folder beside the CSV, the listing ID and the slot number from 1 to 8.
    EXPECT_EQ(fields.mid(24, 8), (QStringList{first, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, last}));
    EXPECT_EQ(fileBytes(first), jpeg);
    EXPECT_EQ(fileBytes(last), jpeg);
    // Only the two filled slots produce files.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 2);
}

TEST_F(CsvExportTest, WindowsCodePageUnlessATextNeedsMore)
{
    // Every export overwrites csvFile, so each check reads only the latest run.
    const qint64 id = listing({{u"ProductName"_s, u"Árvíztűrő tükörfúrógép"_s}});
    ASSERT_TRUE(exportListings({id}).ok());
    const QByteArray bytes = fileBytes(csvFile);
    EXPECT_TRUE(bytes.startsWith("\"\xC1rv\xEDzt\xFBr\xF5 t\xFCk\xF6rf\xFAr\xF3g\xE9p\""));

    const qint64 other = listing({{u"ProductName"_s, u"Ár 5 €, ☎ hívjon"_s}});
    ASSERT_TRUE(exportListings({other}).ok());
    EXPECT_TRUE(fileBytes(csvFile).startsWith("\xEF\xBB\xBF\"\xC3\x81r 5 \xE2\x82\xAC, \xE2\x98\x8E"));

    // A later record that needs more turns the whole file, the records before it too, into UTF-8.
    ASSERT_TRUE(exportListings({id, other}).ok());
    const QByteArray both = fileBytes(csvFile);
    EXPECT_TRUE(both.startsWith("\xEF\xBB\xBF\"\xC3\x81rv\xC3\xADzt\xC5\xB1r\xC5\x91 t\xC3\xBCk\xC3\xB6rf"));
    // The re-encoded file must still hold exactly two records.
    EXPECT_EQ(bq::DecodeTextFileBytes(both).count(u"\r\n"_s), 2);
    EXPECT_TRUE(both.contains("\r\n\"\xC3\x81r 5 \xE2\x82\xAC, \xE2\x98\x8E"));
}

// Records follow the selection, a listing selected twice comes twice with its values each time,
// one gone meanwhile has no record, and the progress passes every place of the selection.
TEST_F(CsvExportTest, SelectionOrderKeptAndGoneListingsSkipped)
{
    const qint64 first = listing({{u"ProductName"_s, u"Első"_s}});
    const qint64 second = listing({{u"ProductName"_s, u"Második"_s}});
    // Properties are inserted as 15 and then 12, and the expected text keeps that order rather
    // than sorting by Property_id.
    db.insert({{u"product_id"_s, second}, {u"Property_id"_s, 15}, {u"Property"_s, u"piros"_s}}, u"CatSpecProp"_s);
    db.insert({{u"product_id"_s, second}, {u"Property_id"_s, 12}, {u"Property"_s, u"3"_s}}, u"CatSpecProp"_s);
    // No row is ever inserted with this ID, so it has no record.
    const qint64 gone = second + 100;

    const bq::Result<bq::CsvExportOutcome> outcome = exportListings({second, gone, first, second});
    ASSERT_TRUE(outcome.ok()) << outcome.errorText().toStdString();
    // Four selected places give three rows, because the gone ID gives none.
    EXPECT_EQ(outcome->rows, 3);
    const QStringList lines = written().split(u"\r\n"_s, Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    QStringList names;
    QStringList properties;
    for (const QString& line : lines) {
        names.append(line.section(u';', 0, 0));
        // Splitting on semicolons works here only because no field before index 22 contains one.
        properties.append(line.section(u';', 22, 22));
    }
    EXPECT_EQ(names, (QStringList{u"\"Második\""_s, u"\"Első\""_s, u"\"Második\""_s}));
    const QString values = bq::EncodeBase64Text(u"15:piros;12:3;"_s);
    EXPECT_EQ(properties, (QStringList{values, u""_s, values}));
    QStringList titles;
    for (const auto& event : ui.progress()) {
        if (event.kind == bq::ScriptedInteraction::ProgressEvent::Kind::Title)
            titles.append(event.label);
    }
    EXPECT_EQ(titles,
              (QStringList{u"Export: 0 \\ 3"_s, u"Export: 1 \\ 3"_s, u"Export: 2 \\ 3"_s, u"Export: 3 \\ 3"_s,
                           u"BrontalQor"_s}));
}

TEST_F(CsvExportTest, PictureThatIsNoJpegStopsAndKeepsTheOldFile)
{
    {
        // An old file is written first so the test can see it survive the failed export.
        QFile old(csvFile);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("régi");
    }
    // Bytes that are no JPEG in a picture column must make the whole export fail and leave csvFile
    // with its old contents.
    const qint64 id = listing({{u"Smallpic2"_s, QByteArray("nem kép")}});
    const bq::Result<bq::CsvExportOutcome> outcome = exportListings({id});
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(fileBytes(csvFile), QByteArray("régi"));
}

TEST_F(CsvExportTest, SoldItemRecords)
{
    // Sold items come from a separate database of kind Sold, from its QorSold table.
    ListingsDatabase sold(bq::DatabaseKind::Sold);
    const qint64 row = sold.insert({{u"Procod"_s, 777},
                                    {u"ProductName"_s, u"Óra \"antik\""_s},
                                    {u"ProductQt"_s, 2},
                                    {u"ShippingCost"_s, u"1 500"_s},
                                    {u"ProductPrice"_s, 9900},
                                    {u"CustUserName"_s, u"vevo1"_s},
                                    {u"CustRealName"_s, u"Kiss Éva"_s},
                                    {u"Climail"_s, u"eva@pelda.hu"_s},
                                    {u"Clitel"_s, u"+36 1 234"_s},
                                    {u"CliAddress"_s, u"Szeged, Fő u. 1."_s}},
                                   u"QorSold"_s);
    ASSERT_TRUE(bq::ExportSoldItemsToCsv(sold.connection, {row}, csvFile, ui).ok());
    // Procod, the quantity, the price and ShippingCost are expected bare, text fields quoted with
    // their inner quotes doubled, and the record ends the way a listing record does.
    EXPECT_EQ(written(),
              u"777;\"Óra \"\"antik\"\"\";2;1 500;9900;\"vevo1\";\"Kiss Éva\";\"eva@pelda.hu\";\"+36 1 234\";"
              u"\"Szeged, Fő u. 1.\";\"/*\"\r\n"_s);
}

// One case of FinalMessages: the list chosen, whether it was a search result, whether properties
// were written, and the expected text.
struct MessageCase {
    bq::CsvExportChoice::List list;
    bool searchResult;
    bool withProperties;
    QString message;
};

TEST_F(CsvExportTest, FinalMessages)
{
    // Among these cases, only the one with withProperties set expects this note.
    const QString note = u"\r\nPlusz adatok is bekerültek a táblázat 23. oszlopába, ezekkel nem kell foglalkozni."_s;
    using List = bq::CsvExportChoice::List;
    const QList<MessageCase> cases{
        {List::Editing, false, false, u"A szerkesztés alatt lévő aukciók exportálása megtörtént!"_s},
        {List::Waiting, true, false, u"A feltöltésre váró aukciók keresési eredményének exportálása megtörtént!"_s},
        {List::Uploaded, false, true, u"A feltöltött aukciók exportálása megtörtént!"_s + note},
        {List::Sold, false, false, u"Az eladott termékek adatainak exportálása megtörtént"_s},
    };
    for (const MessageCase& c : cases) {
        // Only list and searchResult are set, so every other field of choice keeps its default.
        bq::CsvExportChoice choice;
        choice.list = c.list;
        choice.searchResult = c.searchResult;
        EXPECT_EQ(bq::CsvExportMessage(choice, c.withProperties), c.message);
    }
}

// The run as the seller starts it: the empty list, a cancelled dialog, the title, the message.
TEST_F(CsvExportTest, RunAsTheSellerStartsIt)
{
    bq::CsvExportChoice choice;
    // An empty key list must show a message and write nothing.
    EXPECT_FALSE(bq::RunCsvExport(db.connection, choice, QString(), ui));
    EXPECT_EQ(ui.messageTexts(), QStringList{u"Nincs kijelölt aukció!"_s});
    EXPECT_FALSE(QFile::exists(csvFile));

    choice.keys = {listing(), listing()};
    ui.clear();
    // With no file queued in ui, the file dialog counts as cancelled: the run returns false, shows
    // no message and writes no file.
    EXPECT_FALSE(bq::RunCsvExport(db.connection, choice, QString(), ui)); // the dialog cancelled
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_FALSE(QFile::exists(csvFile));

    ui.queueFile(csvFile);
    // Once a file is queued, the run succeeds, and a default choice gives the message of the
    // editing list.
    EXPECT_TRUE(bq::RunCsvExport(db.connection, choice, QString(), ui));
    EXPECT_EQ(ui.messageTexts(), QStringList{u"A szerkesztés alatt lévő aukciók exportálása megtörtént!"_s});
    EXPECT_EQ(ui.messages().first().caption, u"Figyelem!"_s);
    QStringList titles;
    for (const auto& event : ui.progress()) {
        if (event.kind == bq::ScriptedInteraction::ProgressEvent::Kind::Title)
            titles.append(event.label);
    }
    EXPECT_EQ(titles, (QStringList{u"Export: 0 \\ 1"_s, u"Export: 1 \\ 1"_s, u"BrontalQor"_s}));
}

TEST(CsvPictureFolderTest, FileNameWithoutItsExtension)
{
    // The picture folder is the CSV path without a .csv ending, matched regardless of case; any
    // other name, including one with a different extension, gets _kepek appended.
    EXPECT_EQ(bq::CsvPictureFolder(u"/adat/lista.csv"_s), u"/adat/lista"_s);
    EXPECT_EQ(bq::CsvPictureFolder(u"/adat/lista.CSV"_s), u"/adat/lista"_s);
    EXPECT_EQ(bq::CsvPictureFolder(u"/adat/lista"_s), u"/adat/lista_kepek"_s);
    EXPECT_EQ(bq::CsvPictureFolder(u"/adat/a.b"_s), u"/adat/a.b_kepek"_s);
}

} // namespace
