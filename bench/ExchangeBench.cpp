// The CSV exchange on 10 000 listings without pictures: the export of the editing list and the
// import of the exported file into an empty listings database.
//
//   ExchangeBench [--make-db FILE] [benchmark options]
//
// --make-db writes the database and stops (bench/exchange-vs-sqlite3.sh uses it). The listings
// take the category 1004, country 506 and region 1 of marlio-sim's seed data, so that a
// brontalqor-cli whose caches were refreshed from the sim imports them all.
#include "core/DatabaseConnection.h"
#include "core/EmptyDatabases.h"
#include "core/ErrorList.h"
#include "core/MessageTable.h"
#include "core/ScopedTransaction.h"
#include "core/ScriptedInteraction.h"
#include "exchange/CsvExport.h"
#include "exchange/CsvImport.h"
#include "refdata/ReferenceLists.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Ten thousand listings in the generated database and in every export.
constexpr int ListingCount = 10000;
// Category, country and region written into each row; the fixture's reference lists use the same
// three ids.
constexpr int CategoryId = 1004;
constexpr int CountryId = 506;
constexpr int RegionId = 1;

// Listings like a seller's: Hungarian titles and subtitles, HTML descriptions of a few hundred
// characters with quotes and semicolons, two property values each, all being edited.
bool makeDatabase(const QString& path)
{
    // The old file is removed so CreateEmptyDatabase starts from nothing.
    QFile::remove(path);
    if (!bq::CreateEmptyDatabase(path, bq::DatabaseKind::Listings))
        return false;
    bq::DatabaseConnection connection(u"make"_s);
    if (!connection.open(path))
        return false;
    const QStringList words{u"Új"_s,   u"telefon"_s,  u"kabát"_s,  u"könyv"_s,    u"óra"_s,           u"lámpa"_s,
                            u"szék"_s, u"asztal"_s,   u"bőrönd"_s, u"kerékpár"_s, u"fényképezőgép"_s, u"gyűrű"_s,
                            u"váza"_s, u"porcelán"_s, u"régi"_s,   u"antik"_s,    u"piros"_s,         u"nagy"_s};
    // Fixed seed 42, so every run builds the same rows and exports the same CSV.
    QRandomGenerator random(42);
    // Picks one of the 18 words uniformly.
    const auto word = [&] { return words.at(random.bounded(words.size())); };
    const QSqlDatabase db = connection.database();
    // One transaction covers all 10 000 listing rows and 20 000 property rows; an early return
    // false leaves it uncommitted.
    bq::ScopedTransaction transaction(db);
    QSqlQuery insert(db);
    // Only title, subtitle, description, price, region, category and country are bound; every
    // other column is the same literal for each row.
    insert.prepare(u"INSERT INTO MarlioQor (ProductName, Subtitle, ProductDesc, ProductQt, ProductUpsetPrice, "
                   u"ProductMinPrice, ProductFixPrice, ProductPlace, Duration, region, Category, Country, Payment, "
                   u"Warranty, Features, ProductBidInc, ProductFlag, AuktionType, Uploaded, Finished) "
                   u"VALUES (?, ?, ?, 1, ?, 0, 0, 'Budapest', 10, ?, ?, ?, 7, 1, 128, 100, 512, 1, 'n', 'a')"_s);
    QSqlQuery property(db);
    property.prepare(u"INSERT INTO CatSpecProp (product_id, Property_id, Property) VALUES (?, ?, ?)"_s);
    for (int i = 0; i < ListingCount; ++i) {
        QString description = u"<p class=\"leiras\">"_s;
        // 40 to 119 words; "; " follows every ninth word (w % 9 == 8), so 40 words give four
        // semicolons, after words 9, 18, 27 and 36.
        for (int w = 0, n = 40 + random.bounded(80); w < n; ++w)
            description += word() + (w % 9 == 8 ? u"; "_s : u" "_s);
        description += u"</p>"_s;
        // Title: word, quoted word, word, then the index, e.g. …"telefon" óra 17; the index keeps
        // titles distinct.
        insert.addBindValue(QString(word() + u" \""_s + word() + u"\" "_s + word() + u' ' + QString::number(i)));
        insert.addBindValue(QString(word() + u' ' + word()));
        insert.addBindValue(description);
        // Price from 100 to 50 000 in steps of 100.
        insert.addBindValue(100 * (1 + random.bounded(500)));
        insert.addBindValue(RegionId);
        insert.addBindValue(CategoryId);
        insert.addBindValue(CountryId);
        if (!insert.exec())
            return false;
        // The new row's id links the two property rows to it.
        const qint64 id = insert.lastInsertId().toLongLong();
        // Property 1 gets "101" and property 2 gets "fekete" on every listing, the two ids the
        // fixture's category lists.
        for (const auto& [propertyId, value] : {std::pair{1, u"101"_s}, std::pair{2, u"fekete"_s}}) {
            property.addBindValue(id);
            property.addBindValue(propertyId);
            property.addBindValue(value);
            if (!property.exec())
                return false;
        }
    }
    return transaction.commit();
}

// Shared state of both benchmarks: the temporary folder, the source connection, the ids to export,
// the CSV path and the reference lists the import checks against.
struct Fixture {
    QTemporaryDir dir;
    bq::DatabaseConnection source{u"source"_s};
    QList<qint64> ids;
    QString csvFile;
    bq::ReferenceLists lists;
};

Fixture& fixture()
{
    // Built on the first call and kept for the rest of the program; failing to make or open the
    // database aborts.
    static std::unique_ptr<Fixture> made;
    if (!made) {
        made = std::make_unique<Fixture>();
        const QString path = made->dir.filePath(u"bench.vdb"_s);
        if (!makeDatabase(path) || !made->source.open(path))
            std::abort();
        QSqlQuery ids(made->source.database());
        // Ids ordered by title; this is the order the export is given.
        ids.exec(u"SELECT ID FROM MarlioQor ORDER BY ProductName"_s);
        while (ids.next())
            made->ids.append(ids.value(0).toLongLong());
        made->csvFile = made->dir.filePath(u"lista.csv"_s);
        // One category of kind 'b' with properties 1 and 2, plus one country and one region,
        // matching what makeDatabase writes.
        bq::CategoryEntry category;
        category.id = CategoryId;
        category.kind = u'b';
        category.propertyIds = {1, 2};
        made->lists.CategoryList = {category};
        made->lists.CountryList = {{CountryId, u"Magyarország"_s, 0}};
        made->lists.RegionList = {{RegionId, u"Budapest"_s, 0}};
        // reindex is called after the lists are assigned.
        made->lists.reindex();
    }
    return *made;
}

void BM_ExportTenThousand(benchmark::State& state)
{
    Fixture& f = fixture();
    bq::ScriptedInteraction ui;
    for (auto _ : state) {
        if (!bq::ExportListingsToCsv(f.source, f.ids, f.csvFile, ui))
            state.SkipWithError("export failed");
        // The interaction is cleared after each export so its contents do not build up across
        // iterations.
        ui.clear();
    }
    state.counters["rows"] = static_cast<double>(f.ids.size());
    // Size of the file written by the last export.
    state.counters["bytes"] = static_cast<double>(QFile(f.csvFile).size());
}
BENCHMARK(BM_ExportTenThousand)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ImportTenThousand(benchmark::State& state)
{
    Fixture& f = fixture();
    bq::ScriptedInteraction ui;
    // Exports first when no CSV exists yet, e.g. when only the import benchmark is selected.
    if (!QFile::exists(f.csvFile) && !bq::ExportListingsToCsv(f.source, f.ids, f.csvFile, ui))
        state.SkipWithError("export failed");
    bq::ErrorList errors;
    int stored = 0;
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // run++ gives target0.vdb, target1.vdb and so on, so each import starts on an empty
        // database.
        const QString path = f.dir.filePath(u"target%1.vdb"_s.arg(run++));
        bq::DatabaseConnection target(u"target"_s);
        if (!bq::CreateEmptyDatabase(path, bq::DatabaseKind::Listings) || !target.open(path))
            state.SkipWithError("no target");
        state.ResumeTiming();
        const auto imported
            = bq::CsvImport(target, f.lists, f.dir.filePath(u"seged.jpg"_s), errors, ui).importFile(f.csvFile);
        if (!imported)
            state.SkipWithError("import failed");
        else
            stored = imported->stored;
        ui.clear();
    }
    // Rows stored by the last successful import.
    state.counters["stored"] = stored;
}
BENCHMARK(BM_ImportTenThousand)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The message table is filled for "hu" before anything runs, including --make-db.
    bq::FillMessageTable(bq::Messages(), u"hu"_s, u"http://127.0.0.1:8765"_s);
    const QStringList args = QCoreApplication::arguments();
    // --make-db counts only with a file name after it; it then returns 0 or 1 without running
    // benchmarks, and otherwise falls through to them.
    if (const qsizetype at = args.indexOf(u"--make-db"_s); at >= 0 && at + 1 < args.size())
        return makeDatabase(args.at(at + 1)) ? 0 : 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
