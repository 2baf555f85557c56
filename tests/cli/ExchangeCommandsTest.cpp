/*
 * Runs the program's export and import commands on a listings file seeded with two listings in
 * state n and one in state c. It then reads the CSV files back through the core text decoding.
 * Exported files hold CRLF-terminated lines in the program's text-file encoding, so csvLines
 * splits on CRLF and drops empty parts. The import test first runs refresh against the shared
 * simulator and exports a file. It edits one record and writes the file back with the matching
 * encoder before importing it.
 */
#include "core/Cp1250.h"
#include "support/ListingsDatabase.h"
#include "support/ProgramRun.h"
#include "support/SimTestSuite.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace Qt::StringLiterals;

namespace {

// A file that cannot be opened yields a single marker line, so size checks fail visibly instead of
// comparing against an empty list.
QStringList csvLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {u"(missing)"_s};
    return bq::DecodeTextFileBytes(file.readAll()).split(u"\r\n"_s, Qt::SkipEmptyParts);
}

// brontalqor-cli export and import on real files; the reference data of the import's checks
// come from a real marlio-sim through "refresh".
class ExchangeCommandsTest : public SimTestSuite {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.created);
        // Every seeded listing has the same quantity, price, description, category, country,
        // region, payment and warranty, so the rows differ only by name and state.
        const auto listing = [this](const QString& name, const QString& state) {
            return db.insert({{u"ProductName"_s, name},
                              {u"Uploaded"_s, state},
                              {u"ProductQt"_s, 1},
                              {u"ProductUpsetPrice"_s, 1000},
                              {u"ProductDesc"_s, u"<p>leírás</p>"_s},
                              {u"Category"_s, 1004},
                              {u"Country"_s, 506},
                              {u"region"_s, 1},
                              {u"Payment"_s, 7},
                              {u"Warranty"_s, 1}});
        };
        listing(u"Új telefon"_s, u"n"_s);
        listing(u"Régi rádió"_s, u"n"_s);
        listing(u"Lámpa"_s, u"c"_s);
        // Closed so that the separate program can open the file.
        db.connection.close();
    }

    ProgramRun cli(const QStringList& args) { return RunCli(base.path(), QStringList{u"--db"_s, db.path} + args); }
    QString file(const QString& name) const { return base.filePath(name); }

    QTemporaryDir base;
    ListingsDatabase db;
};

TEST_F(ExchangeCommandsTest, ExportsTheListOfAStateOrASearch)
{
    // With no --state, the export takes the two state-n listings. Régi rádió comes before Új
    // telefon, and each line starts with the quoted name followed by the seeded 1 and 1000.
    const ProgramRun editing = cli({u"export"_s, file(u"szerk.csv"_s)});
    EXPECT_EQ(editing.exitCode, 0) << editing.err.toStdString();
    EXPECT_EQ(editing.out, u"A szerkesztés alatt lévő aukciók exportálása megtörtént!\n"_s);
    const QStringList lines = csvLines(file(u"szerk.csv"_s));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines.at(0).startsWith(u"\"Régi rádió\";1;1000;"_s));
    EXPECT_TRUE(lines.at(1).startsWith(u"\"Új telefon\";"_s));

    // --search takes a column label, a comparison and a value, and only Új telefon matches.
    const ProgramRun found = cli({u"export"_s, file(u"talalat.csv"_s), u"--state"_s, u"editing"_s, u"--search"_s,
                                  u"Terméknév"_s, u"Tartalmazza"_s, u"telefon"_s});
    EXPECT_EQ(found.out, u"A szerkesztés alatt lévő aukciók keresési eredményének exportálása megtörtént!\n"_s);
    EXPECT_EQ(csvLines(file(u"talalat.csv"_s)).size(), 1);

    const ProgramRun waiting = cli({u"export"_s, file(u"var.csv"_s), u"--state"_s, u"waiting"_s});
    EXPECT_EQ(waiting.out, u"A feltöltésre váró aukciók exportálása megtörtént!\n"_s);

    // No listing is in the uploaded state, so the run exits with 1, reports an empty selection and
    // writes no file.
    const ProgramRun empty = cli({u"export"_s, file(u"ures.csv"_s), u"--state"_s, u"uploaded"_s});
    EXPECT_EQ(empty.exitCode, 1);
    EXPECT_EQ(empty.out, u"Nincs kijelölt aukció!\n"_s);
    EXPECT_FALSE(QFile::exists(file(u"ures.csv"_s)));
}

TEST_F(ExchangeCommandsTest, ExportsSoldItems)
{
    ListingsDatabase sold(bq::DatabaseKind::Sold);
    // Only the code, name and buyer are set; the expected line shows what the export writes for
    // the remaining columns.
    sold.insert({{u"Procod"_s, 42}, {u"ProductName"_s, u"Óra"_s}, {u"CustUserName"_s, u"vevo"_s}}, u"QorSold"_s);
    sold.connection.close();
    const ProgramRun run
        = RunCli(base.path(), {u"--db"_s, sold.path, u"export"_s, u"--sold"_s, file(u"eladott.csv"_s)});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, u"Az eladott termékek adatainak exportálása megtörtént\n"_s);
    EXPECT_EQ(csvLines(file(u"eladott.csv"_s)), QStringList{u"42;\"Óra\";0;;0;\"vevo\";\"\";\"\";\"\";\"\";\"/*\""_s});
}

TEST_F(ExchangeCommandsTest, ImportsIntoTheFileAndListsTheFaults)
{
    // refresh is given only the service address.
    const ProgramRun refreshed = RunCli(base.path(), {u"--service"_s, s_sim->baseUrl(), u"refresh"_s});
    ASSERT_EQ(refreshed.exitCode, 0) << refreshed.err.toStdString();
    ASSERT_EQ(cli({u"export"_s, file(u"lista.csv"_s)}).exitCode, 0);
    QStringList lines = csvLines(file(u"lista.csv"_s));
    ASSERT_EQ(lines.size(), 2);
    // The second record becomes a Dutch auction, which the marketplace no longer takes.
    lines[1].replace(u"\"Új telefon\";1;1000;"_s, u"\"Új telefon\";3;1000;"_s);
    lines[1].replace(u";1000;0;0;"_s, u";1000;0;500;"_s);
    {
        QFile csv(file(u"lista.csv"_s));
        ASSERT_TRUE(csv.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Written back with EncodeTextFileBytes and CRLF line endings, the same form that csvLines
        // decodes.
        csv.write(bq::EncodeTextFileBytes(QString(lines.join(u"\r\n"_s) + u"\r\n"_s)));
    }

    const ProgramRun imported = cli({u"import"_s, file(u"lista.csv"_s)});
    // One bad record makes the exit code 1 even though the other record loads. The fault is
    // reported with its line number, before the count of loaded listings.
    EXPECT_EQ(imported.exitCode, 1) << imported.err.toStdString();
    EXPECT_EQ(imported.out, u"2. sorban - Már nem létezik holland aukció\n1 aukció betöltve\n"_s);
    const ProgramRun listed = cli({u"list"_s, u"--state"_s, u"editing"_s});
    // The good record is added as a new listing, so Régi rádió now appears twice among the editing
    // listings.
    EXPECT_EQ(listed.out.count(u"Régi rádió"_s), 2) << listed.out.toStdString();

    // The waiting listing exports and reimports with no faults, so that import exits with 0.
    ASSERT_EQ(cli({u"export"_s, file(u"jo.csv"_s), u"--state"_s, u"waiting"_s}).exitCode, 0);
    const ProgramRun clean = cli({u"import"_s, file(u"jo.csv"_s)});
    EXPECT_EQ(clean.exitCode, 0) << clean.out.toStdString() << clean.err.toStdString();
    EXPECT_EQ(clean.out, u"1 aukció betöltve\n"_s);
}

} // namespace
