/*
 * Exports two listings with ExportListingsToCsv, optionally re-saves the file the way a
 * spreadsheet program would, and imports it into a second database. It then compares every
 * exchanged column, the description and the category properties. readAsSpreadsheet and
 * saveAsSpreadsheet model that program: they parse quoted cells with doubled quotes, and they
 * write UTF-8 with LF line ends, quoting either where needed or every non-numeric text cell. The
 * test parameter selects one of three Resave variants. SetUp fills the source with one listing
 * that uses every field, eight pictures and two properties, plus one plain fixed-price listing.
 */
#include "core/Cp1250.h"
#include "core/ErrorList.h"
#include "core/ListingCodes.h"
#include "core/ScriptedInteraction.h"
#include "exchange/CsvExport.h"
#include "exchange/CsvImport.h"
#include "exchange/ExchangeTestData.h"
#include "support/ListingsDatabase.h"
#include "support/TestFolders.h"
#include "support/TestJpeg.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

// The columns that travel through the exchange file.
const QStringList kColumns{u"ProductName"_s,     u"Subtitle"_s,         u"ProductQt"_s,    u"ProductUpsetPrice"_s,
                           u"ProductFixPrice"_s, u"ProductMinPrice"_s,  u"ProductPlace"_s, u"ProductBidstartDate"_s,
                           u"Duration"_s,        u"region"_s,           u"Category"_s,     u"Country"_s,
                           u"Payment"_s,         u"ProductReBidTime"_s, u"Warranty"_s,     u"Features"_s,
                           u"ProductBidInc"_s,   u"BestofferPercent"_s, u"ProductFlag"_s,  u"AuktionType"_s,
                           u"Uploaded"_s,        u"MainPic"_s,          u"Smallpic1"_s,    u"Smallpic2"_s,
                           u"Smallpic3"_s,       u"Smallpic4"_s,        u"Smallpic5"_s,    u"Smallpic6"_s,
                           u"Smallpic7"_s};

// A file as a spreadsheet program reads it: cells separated by ";", a cell in double quotes may
// hold separators, line breaks and doubled quotes.
QList<QStringList> readAsSpreadsheet(const QString& text)
{
    // A row is closed only at LF, and a CR outside quotes is dropped. Text after the last LF is
    // discarded.
    QList<QStringList> rows;
    QStringList row;
    QString cell;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // Inside quotes, "" yields one quote character; for example, "a""b" reads as a"b. A
            // line break inside quotes stays in the cell.
            if (c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') {
                cell += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u';') {
            row.append(cell);
            cell.clear();
        } else if (c == u'\n') {
            row.append(cell);
            rows.append(row);
            row.clear();
            cell.clear();
        } else if (c != u'\r') {
            cell += c;
        }
    }
    return rows;
}

// A file as a spreadsheet program saves it again (UTF-8, LF line ends): a text cell is quoted
// when it must be, or every text cell when the program is set so.
QByteArray saveAsSpreadsheet(const QList<QStringList>& rows, bool quoteEveryText)
{
    // Numbers are recognised with toLongLong. With quoteEveryText, 1000 stays bare but "2031. 02.
    // 03. 9:05:00" is quoted. An empty cell is never quoted.
    QString text;
    for (const QStringList& row : rows) {
        QStringList cells;
        for (const QString& cell : row) {
            bool isNumber = false;
            cell.toLongLong(&isNumber);
            const bool special = cell.contains(u';') || cell.contains(u'"') || cell.contains(u'\n');
            if (special || (quoteEveryText && !isNumber && !cell.isEmpty()))
                cells.append(u'"' + QString(cell).replace(u"\""_s, u"\"\""_s) + u'"');
            else
                cells.append(cell);
        }
        text += cells.join(u';') + u'\n';
    }
    return text.toUtf8();
}

// Listings exported, maybe opened and saved by a spreadsheet program, and imported into another
// file come back with every value.
class CsvRoundTripTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(source.created);
        ASSERT_TRUE(target.created);
        // Widths 40 to 47 make each slot's bytes distinct, so a picture moved into the wrong slot
        // fails the comparison.
        for (int slot = 0; slot < 8; ++slot)
            pictures.append(MakeTestJpeg(40 + slot, 30));
        // The name holds a quote and a ';', the description holds CR, LF, quotes and accented
        // capitals, and Features and ProductFlag each combine several bits. This exercises
        // quoting, line joining and flag columns together.
        QVariantMap full{{u"ProductName"_s, u"Régi \"Orion\" rádió; működik"_s},
                         {u"Subtitle"_s, u"Tökéletes ☎ állapotban"_s},
                         {u"ProductDesc"_s, u"<p>Első sor\r\n\"idézet\"; második\nŐrült ÁRVÍZTŰRŐ</p>"_s},
                         {u"ProductQt"_s, 1},
                         {u"ProductUpsetPrice"_s, 1000},
                         {u"ProductFixPrice"_s, 5000},
                         {u"ProductMinPrice"_s, 2000},
                         {u"ProductPlace"_s, u"Győr-Sziget"_s},
                         {u"ProductBidstartDate"_s, u"2031. 02. 03. 9:05:00"_s},
                         {u"Duration"_s, 14},
                         {u"region"_s, exchangetestdata::Region},
                         {u"Category"_s, exchangetestdata::Category},
                         {u"Country"_s, exchangetestdata::Country},
                         {u"Payment"_s, exchangetestdata::DeliveryTemplate},
                         {u"ProductReBidTime"_s, 2},
                         {u"Warranty"_s, 3},
                         {u"Features"_s, 128 | 262144 | 4},
                         {u"ProductBidInc"_s, 50},
                         {u"BestofferPercent"_s, 80},
                         {u"ProductFlag"_s, 512 | 1024 | 256},
                         {u"AuktionType"_s, 1},
                         {u"Uploaded"_s, u"n"_s}};
        for (int slot = 0; slot < 8; ++slot)
            full.insert(QString(bq::PictureColumns[slot]), pictures.at(slot));
        ids.append(source.insert(full));
        source.insert({{u"product_id"_s, ids.first()}, {u"Property_id"_s, 12}, {u"Property"_s, u"3"_s}},
                      u"CatSpecProp"_s);
        source.insert({{u"product_id"_s, ids.first()}, {u"Property_id"_s, 15}, {u"Property"_s, u"piros fényű"_s}},
                      u"CatSpecProp"_s);
        // Equal upset, fixed and minimum prices with AuktionType 3 make a fixed-price listing, the
        // case the import recognises from equal prices.
        ids.append(source.insert({{u"ProductName"_s, u"Lámpa"_s},
                                  {u"ProductDesc"_s, u"<p>szép</p>"_s},
                                  {u"ProductQt"_s, 1},
                                  {u"ProductUpsetPrice"_s, 3000},
                                  {u"ProductFixPrice"_s, 3000},
                                  {u"ProductMinPrice"_s, 3000},
                                  {u"Duration"_s, 7},
                                  {u"region"_s, exchangetestdata::Region},
                                  {u"Category"_s, exchangetestdata::Category},
                                  {u"Country"_s, exchangetestdata::Country},
                                  {u"Payment"_s, exchangetestdata::DeliveryTemplate},
                                  {u"Warranty"_s, 0},
                                  {u"AuktionType"_s, 3},
                                  {u"Uploaded"_s, u"n"_s}}));
    }

    // Values come back in kColumns order, so the before and after lists line up index by index.
    QList<QVariant> row(const ListingsDatabase& db, qint64 id) const
    {
        QList<QVariant> values;
        for (const QString& column : kColumns)
            values.append(db.value(id, column));
        return values;
    }

    // Ordered by rowid, so the comparison also checks that properties keep their insertion order.
    QStringList properties(const ListingsDatabase& db, qint64 id) const
    {
        QSqlQuery query(db.connection.database());
        query.prepare(u"SELECT Property_id, Property FROM CatSpecProp WHERE product_id = ? ORDER BY rowid"_s);
        query.addBindValue(id);
        query.exec();
        QStringList pairs;
        while (query.next())
            pairs.append(query.value(0).toString() + u'=' + query.value(1).toString());
        return pairs;
    }

    TestFolders folders;
    ListingsDatabase source;
    ListingsDatabase target;
    QList<QByteArray> pictures;
    QList<qint64> ids;
    bq::ScriptedInteraction ui;
};

// Test parameter: keep the exported file, or re-save it through the spreadsheet model with minimal
// quoting or with every text quoted.
enum Resave { AsExported = 0, SpreadsheetQuotesWhereNeeded = 1, SpreadsheetQuotesEveryText = 2 };

TEST_P(CsvRoundTripTest, EveryValueComesBack)
{
    const QString csvFile = folders.path(u"lista.csv"_s);
    const bq::Result<bq::CsvExportOutcome> exported = bq::ExportListingsToCsv(source.connection, ids, csvFile, ui);
    ASSERT_TRUE(exported.ok()) << exported.errorText().toStdString();
    QFile file(csvFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    // The subtitle's telephone sign has no place in Windows-1250.
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    // The spreadsheet variants drop the byte-order mark and write plain UTF-8 with LF line ends,
    // replacing the exported file.
    if (GetParam() != AsExported) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(saveAsSpreadsheet(readAsSpreadsheet(bq::DecodeTextFileBytes(bytes)),
                                     GetParam() == SpreadsheetQuotesEveryText));
        file.close();
    }

    const bq::ReferenceLists lists = exchangetestdata::Lists();
    bq::ErrorList errors;
    const bq::Result<bq::CsvImportOutcome> imported
        = bq::CsvImport(target.connection, lists, folders.path(u"seged.jpg"_s), errors, ui).importFile(csvFile);
    ASSERT_TRUE(imported.ok()) << imported.errorText().toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.displayText().toStdString();
    // Both listings must come back with no fault at all, whichever way the file was saved.
    ASSERT_EQ(imported->stored, 2);

    for (qsizetype i = 0; i < ids.size(); ++i) {
        // The target starts empty, so the test expects the imported listings to get IDs 1 and 2 in
        // export order.
        const qint64 newId = i + 1;
        const QList<QVariant> before = row(source, ids.at(i));
        const QList<QVariant> after = row(target, newId);
        for (qsizetype c = 0; c < kColumns.size(); ++c)
            EXPECT_EQ(after.at(c).toString(), before.at(c).toString()) << kColumns.at(c).toStdString();
        // The description comes back on one line: each CR and LF became a blank.
        QString description = source.value(ids.at(i), u"ProductDesc"_s).toString();
        description.replace(u'\r', u' ').replace(u'\n', u' ');
        EXPECT_EQ(target.value(newId, u"ProductDesc"_s).toString(), description);
        EXPECT_EQ(properties(target, newId), properties(source, ids.at(i)));
    }
    // The first and last picture slots must match byte for byte, so pictures pass through
    // unchanged.
    EXPECT_EQ(target.value(1, u"MainPic"_s).toByteArray(), pictures.first());
    EXPECT_EQ(target.value(1, u"Smallpic7"_s).toByteArray(), pictures.last());
}

INSTANTIATE_TEST_SUITE_P(Files, CsvRoundTripTest,
                         ::testing::Values(AsExported, SpreadsheetQuotesWhereNeeded, SpreadsheetQuotesEveryText));

} // namespace
