// The listing lists on a database of 100 000 listings (BQ_BENCH_LISTINGS changes the number): the
// first page of each tab, a sort, two searches, a scroll through a whole list (with the memory it
// keeps), and moving 10 000 listings to waiting with the pre-upload check.
//
//   WorkspaceBench [--make-db FILE] [benchmark options]
//   WorkspaceBench --figures FILE
//   WorkspaceBench --memory FILE
//
// --make-db writes the database and stops (the bench scripts use it). --figures opens FILE as the
// main window does and prints the best of 3 wall-clock times of its first page, the sorts and
// the searches, one "name<TAB>milliseconds" line each. --memory does the same work once and
// prints the resident and peak memory in kB afterwards ("rss<TAB>kB", "peak<TAB>kB"). Otherwise
// the database named by BQ_BENCH_DB is used, else one is made in a temporary folder.
#include "core/DatabaseConnection.h"
#include "core/EmptyDatabases.h"
#include "core/HeapPolicy.h"
#include "core/MessageTable.h"
#include "core/OpenDatabaseFile.h"
#include "core/ScopedTransaction.h"
#include "core/ScriptedInteraction.h"
#include "refdata/ReferenceLists.h"
#include "workspace/HungarianOrder.h"
#include "workspace/ListingLists.h"
#include "workspace/ListingMoves.h"
#include "workspace/PagedSqlModel.h"
#include "workspace/SearchCondition.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// BQ_BENCH_LISTINGS changes the number of listings made (default 100 000).
int listingCount()
{
    bool ok = false;
    const int count = qEnvironmentVariableIntValue("BQ_BENCH_LISTINGS", &ok);
    return ok && count >= 0 ? count : 100000;
}
constexpr int MovedCount = 10000;
constexpr int FirstPageRows = 40;

// Listings like a seller's: Hungarian titles, HTML descriptions of a few hundred characters, a
// small main picture on every listing (the grids must never read it), half of them being edited,
// 30 % waiting with faults, 20 % uploaded.
bool makeDatabase(const QString& path)
{
    QFile::remove(path);
    if (!bq::CreateEmptyDatabase(path, bq::DatabaseKind::Listings))
        return false;
    bq::DatabaseConnection connection(u"make"_s);
    if (!connection.open(path))
        return false;
    const QStringList words{u"Új"_s,   u"telefon"_s,  u"kabát"_s,  u"könyv"_s,    u"óra"_s,           u"lámpa"_s,
                            u"szék"_s, u"asztal"_s,   u"bőrönd"_s, u"kerékpár"_s, u"fényképezőgép"_s, u"gyűrű"_s,
                            u"váza"_s, u"porcelán"_s, u"régi"_s,   u"antik"_s,    u"piros"_s,         u"nagy"_s,
                            u"kicsi"_s};
    QRandomGenerator random(42);
    const auto word = [&] { return words.at(random.bounded(words.size())); };
    QByteArray picture(2048, '\0');
    for (char& c : picture)
        c = static_cast<char>(random.bounded(256));

    const QSqlDatabase db = connection.database();
    bq::ScopedTransaction transaction(db);
    QSqlQuery insert(db);
    insert.prepare(u"INSERT INTO MarlioQor (ProductName, ProductDesc, ProductQt, ProductUpsetPrice, ProductMinPrice, "
                   u"ProductFixPrice, Category, Country, region, Duration, Warranty, MainPic, Uploaded, Finished, "
                   u"Mistake) VALUES (?, ?, ?, ?, ?, ?, ?, 1, 5, 21, 1, ?, ?, 'a', ?)"_s);
    for (int i = 0, count = listingCount(); i < count; ++i) {
        const QString title = word() + u' ' + word() + u' ' + word() + u' ' + QString::number(i);
        QString description = u"<p>"_s;
        for (int w = 0, n = 40 + random.bounded(120); w < n; ++w)
            description += word() + u' ';
        description += u"</p>"_s;
        const int price = 100 * (1 + random.bounded(500));
        const int roll = random.bounded(10);
        const QString state = roll < 5 ? u"n"_s : roll < 8 ? u"c"_s : u"a"_s;
        insert.addBindValue(title);
        insert.addBindValue(description);
        insert.addBindValue(1);
        insert.addBindValue(price);
        insert.addBindValue(price + (random.bounded(4) == 0 ? -100 : 0));
        insert.addBindValue(0);
        insert.addBindValue(1000 + random.bounded(2000));
        insert.addBindValue(picture);
        insert.addBindValue(state);
        insert.addBindValue(state == u"c"_s && roll == 5 ? u"Minimálár hiba!"_s : QString());
        if (!insert.exec())
            return false;
    }
    return transaction.commit();
}

struct Fixture {
    QTemporaryDir dir;
    QString path;
    bq::DatabaseConnection connection{u"bench"_s};
};

Fixture& fixture()
{
    static std::unique_ptr<Fixture> made;
    if (!made) {
        made = std::make_unique<Fixture>();
        made->path = qEnvironmentVariable("BQ_BENCH_DB");
        if (made->path.isEmpty()) {
            made->path = made->dir.filePath(u"bench.vdb"_s);
            std::fprintf(stderr, "making %d listings...\n", listingCount());
            if (!makeDatabase(made->path))
                std::abort();
        }
        if (!made->connection.open(made->path))
            std::abort();
    }
    return *made;
}

// Loads a list and reads every column of its first page, as the grid shows it.
void readFirstPage(const bq::PagedSqlModel& model)
{
    for (int row = 0; row < FirstPageRows && row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column)
            benchmark::DoNotOptimize(model.data(model.index(row, column)));
    }
}

void showFirstPage(benchmark::State& state, int tab, const std::optional<bq::SqlCondition>& search,
                   const QString& order)
{
    bq::PagedSqlModel model;
    model.setConnection(&fixture().connection);
    for (auto _ : state) {
        if (!model.load(bq::ListingListQuery(tab, search, order)))
            state.SkipWithError("query failed");
        readFirstPage(model);
    }
    state.counters["rows"] = model.rowCount();
}

void BM_FirstPageOfTab(benchmark::State& state)
{
    showFirstPage(state, static_cast<int>(state.range(0)), std::nullopt, bq::HungarianOrderClause(u"ProductName"_s));
}
BENCHMARK(BM_FirstPageOfTab)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The window's order of a title click: Hungarian alphabetical order.
void BM_SortByTitleInHungarianOrder(benchmark::State& state)
{
    showFirstPage(state, bq::TabEditing, std::nullopt, bq::HungarianOrderClause(u"ProductName DESC"_s));
}
BENCHMARK(BM_SortByTitleInHungarianOrder)->Unit(benchmark::kMillisecond);

void BM_SortByStartPriceDescending(benchmark::State& state)
{
    showFirstPage(state, bq::TabEditing, std::nullopt, u"ProductUpsetPrice DESC"_s);
}
BENCHMARK(BM_SortByStartPriceDescending)->Unit(benchmark::kMillisecond);

void BM_SearchTitleContains(benchmark::State& state)
{
    showFirstPage(state, bq::TabEditing, *bq::ListingSearchCondition(0, 0, u"telefon"_s),
                  bq::HungarianOrderClause(u"ProductName"_s));
}
BENCHMARK(BM_SearchTitleContains)->Unit(benchmark::kMillisecond);

void BM_SearchDescriptionContains(benchmark::State& state)
{
    showFirstPage(state, bq::TabEditing, *bq::ListingSearchCondition(1, 0, u"kerékpár antik"_s),
                  bq::HungarianOrderClause(u"ProductName"_s));
}
BENCHMARK(BM_SearchDescriptionContains)->Unit(benchmark::kMillisecond);

void BM_SearchStartPriceAtMost(benchmark::State& state)
{
    showFirstPage(state, bq::TabEditing, *bq::ListingSearchCondition(4, 0, u"5000"_s),
                  bq::HungarianOrderClause(u"ProductName"_s));
}
BENCHMARK(BM_SearchStartPriceAtMost)->Unit(benchmark::kMillisecond);

long statusKilobytes(const QByteArray& field)
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').first().toLong();
    }
    return 0;
}

long residentKilobytes()
{
    return statusKilobytes("VmRSS:");
}

// Scrolls through the whole editing list; the memory kept afterwards stays a few pages.
void BM_ScrollWholeEditingList(benchmark::State& state)
{
    bq::PagedSqlModel model;
    model.setConnection(&fixture().connection);
    (void)model.load(bq::ListingListQuery(bq::TabEditing, std::nullopt, u"ProductName"_s));
    const long before = residentKilobytes();
    for (auto _ : state) {
        for (int row = 0; row < model.rowCount(); ++row)
            benchmark::DoNotOptimize(model.data(model.index(row, 0)));
    }
    state.counters["rows"] = model.rowCount();
    state.counters["rss_growth_kB"] = static_cast<double>(residentKilobytes() - before);
}
BENCHMARK(BM_ScrollWholeEditingList)->Unit(benchmark::kMillisecond)->Iterations(2);

// Moves the first 10 000 listings being edited to waiting, with the check; they go back to
// editing between the runs.
void BM_MoveTenThousandToWaiting(benchmark::State& state)
{
    Fixture& f = fixture();
    bq::PagedSqlModel editing;
    editing.setConnection(&f.connection);
    (void)editing.load(bq::ListingListQuery(bq::TabEditing, std::nullopt, u"ID"_s));
    const QList<qint64> ids = editing.keys().mid(0, MovedCount);
    bq::ReferenceLists refdata;
    for (int category = 1000; category < 3000; ++category)
        refdata.CategoryList.append({category, u"k"_s, 0, 0, u'b'});
    refdata.reindex();
    bq::ScriptedInteraction ui;
    bq::ListingMoves moves(f.connection, ui);
    qint64 faults = 0;
    for (auto _ : state) {
        const auto moved = moves.MoveToWaiting(ids, refdata, QDateTime::currentDateTime());
        if (!moved)
            state.SkipWithError("move failed");
        else
            faults = moved->faults.size();
        state.PauseTiming();
        (void)moves.MoveToEditing(ids);
        ui.clear();
        state.ResumeTiming();
    }
    state.counters["moved"] = static_cast<double>(ids.size());
    state.counters["with_faults"] = static_cast<double>(faults);
}
BENCHMARK(BM_MoveTenThousandToWaiting)->Unit(benchmark::kMillisecond)->Iterations(3);

// The work of the figures: what a seller does first on a large file, in the window's orders.
struct ListWork {
    const char* name;
    int tab;
    std::optional<bq::SqlCondition> search;
    QString order;
};

QList<ListWork> listWorks()
{
    const QString byTitle = bq::HungarianOrderClause(u"ProductName"_s);
    return {
        {"sort by title, descending", bq::TabEditing, std::nullopt, bq::HungarianOrderClause(u"ProductName DESC"_s)},
        {"sort by start price, descending", bq::TabEditing, std::nullopt, u"ProductUpsetPrice DESC"_s},
        {"sort by category", bq::TabEditing, std::nullopt, u"Category"_s},
        {"search title contains", bq::TabEditing, *bq::ListingSearchCondition(0, 0, u"telefon"_s), byTitle},
        {"search description contains", bq::TabEditing, *bq::ListingSearchCondition(1, 0, u"kerékpár antik"_s),
         byTitle},
        {"search start price at most 5000", bq::TabEditing, *bq::ListingSearchCondition(4, 0, u"5000"_s), byTitle},
        {"waiting list, faults first", bq::TabWaiting, std::nullopt, bq::HungarianOrderClause(u"Mistake DESC"_s)},
    };
}

// Opens the file as the window does and shows the first page of the editing list.
bool openAndShowFirstPage(bq::DatabaseConnection& connection, const QString& path, bq::PagedSqlModel& model)
{
    bq::ScriptedInteraction ui;
    if (!bq::OpenDatabaseFile(connection, path, bq::DatabaseKind::Listings, ui))
        return false;
    model.setConnection(&connection);
    if (!model.load(bq::ListingListQuery(bq::TabEditing, std::nullopt, bq::HungarianOrderClause(u"ProductName"_s))))
        return false;
    readFirstPage(model);
    return true;
}

template <typename Work> double bestOfThreeMilliseconds(Work work)
{
    double best = 1e12;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        if (!work())
            return -1;
        best = std::min(best, static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    return best;
}

int printFigures(const QString& path)
{
    const double firstPage = bestOfThreeMilliseconds([&] {
        bq::DatabaseConnection connection(u"figures"_s);
        bq::PagedSqlModel model;
        return openAndShowFirstPage(connection, path, model);
    });
    std::printf("open and show the first page\t%.1f\n", firstPage);
    bq::DatabaseConnection connection(u"figures"_s);
    bq::PagedSqlModel model;
    if (!openAndShowFirstPage(connection, path, model))
        return 1;
    for (const ListWork& work : listWorks()) {
        const double time = bestOfThreeMilliseconds([&] {
            const bool loaded = model.load(bq::ListingListQuery(work.tab, work.search, work.order)).ok();
            readFirstPage(model);
            return loaded;
        });
        std::printf("%s\t%.1f\n", work.name, time);
    }
    return firstPage < 0 ? 1 : 0;
}

// The memory the window's lists keep: the three tabs' first pages, then every sort and search.
int printMemory(const QString& path)
{
    bq::DatabaseConnection connection(u"memory"_s);
    bq::PagedSqlModel tabs[bq::ListingTabCount];
    if (!openAndShowFirstPage(connection, path, tabs[bq::TabEditing]))
        return 1;
    for (int tab : {bq::TabWaiting, bq::TabUploaded}) {
        tabs[tab].setConnection(&connection);
        (void)tabs[tab].load(bq::ListingListQuery(tab, std::nullopt, bq::HungarianOrderClause(u"ProductName"_s)));
        readFirstPage(tabs[tab]);
    }
    for (const ListWork& work : listWorks()) {
        (void)tabs[work.tab].load(bq::ListingListQuery(work.tab, work.search, work.order));
        readFirstPage(tabs[work.tab]);
    }
    std::printf("rss\t%ld\npeak\t%ld\n", residentKilobytes(), statusKilobytes("VmHWM:"));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    bq::PrepareHeapForLargeWork(); // as the program does
    QCoreApplication app(argc, argv);
    bq::FillMessageTable(bq::Messages(), u"hu"_s, u"http://127.0.0.1:8765"_s);
    const QStringList args = QCoreApplication::arguments();
    if (const qsizetype at = args.indexOf(u"--make-db"_s); at >= 0 && at + 1 < args.size())
        return makeDatabase(args.at(at + 1)) ? 0 : 1;
    if (const qsizetype at = args.indexOf(u"--figures"_s); at >= 0 && at + 1 < args.size())
        return printFigures(args.at(at + 1));
    if (const qsizetype at = args.indexOf(u"--memory"_s); at >= 0 && at + 1 < args.size())
        return printMemory(args.at(at + 1));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
