// The listing download (5 000 listings with three pictures each) and the sold-items download
// (20 000 items) from a marlio-sim over loopback, and the parts of one listing's time: the call,
// the picture fetches, the picture check and the row. Run by download-from-sim.sh, which starts
// the sim with the generated data (BQ_SIM_URL names it).
#include "core/DatabaseConnection.h"
#include "core/EmptyDatabases.h"
#include "core/HeapPolicy.h"
#include "core/ScriptedInteraction.h"
#include "core/SettingsFile.h"
#include "core/TextHelpers.h"
#include "download/DownloadedListing.h"
#include "download/DownloadedListingStore.h"
#include "download/DownloadedPictures.h"
#include "download/ListingDownload.h"
#include "download/SoldItemsDownload.h"
#include "editor/pictures/JpegCodec.h"
#include "editor/pictures/ResizePicture.h"
#include "service/DownloadToFile.h"
#include "service/MarlioServerPort.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// User name sent with every marketplace call here; Digest is bq::Md5Hex of the same word and is
// passed as the password.
const QString User = u"demo"_s;
const QString Digest = bq::Md5Hex("demo");

// Returns nullptr after marking the benchmark skipped when BQ_SIM_URL is empty, so each caller
// must return at once on null. Otherwise it builds the port from the URL and the namespace derived
// from it.
std::unique_ptr<bq::MarlioServerPort> SimPort(benchmark::State& state)
{
    const QString url = qEnvironmentVariable("BQ_SIM_URL");
    if (url.isEmpty()) {
        state.SkipWithError("BQ_SIM_URL is not set");
        return nullptr;
    }
    return bq::MarlioServerPort::ForMainWindow({QUrl(url), bq::DefaultServiceNamespace(QUrl(url))});
}

// A counter that shows the run's time divided by `count`.
benchmark::Counter TimePer(double count)
{
    // kIsRate divides the value by the elapsed time and kInvert flips the result, so the counter
    // shows seconds per unit: 5 000 listings in 50 s shows 0.01 s.
    return benchmark::Counter(count, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// A fresh database file of `kind` in `dir`, opened as the program opens it.
bool OpenFresh(bq::DatabaseConnection& connection, const QTemporaryDir& dir, bq::DatabaseKind kind, int run)
{
    // The run number keeps every iteration on a new file, e.g. run 1 gives run1.vdb, so no
    // iteration starts on rows left by an earlier one.
    const QString path = dir.filePath(u"run%1.vdb"_s.arg(run));
    // Short-circuit: the file is opened only when creating it succeeded, and either failure gives
    // false.
    return bq::CreateEmptyDatabase(path, kind).ok() && connection.open(path).ok();
}

void BM_ListingDownload(benchmark::State& state)
{
    const auto port = SimPort(state);
    if (!port)
        return;
    QTemporaryDir dir;
    // One settings file in the temporary folder serves every iteration of this benchmark.
    bq::SettingsFile settings(dir.filePath(u"defaults.ini"_s));
    int run = 0;
    qint64 listings = 0;
    // With Iterations(1) this loop runs once, and the timing covers one full download.
    for (auto _ : state) {
        // Creating and opening the database and building the scripted interaction stay outside the
        // timing.
        state.PauseTiming();
        // A named connection made inside the loop, so it lives for one iteration only.
        bq::DatabaseConnection target(u"bench-listings"_s);
        if (!OpenFresh(target, dir, bq::DatabaseKind::Listings, ++run)) {
            state.SkipWithError("no database");
            return;
        }
        bq::ScriptedInteraction ui;
        state.ResumeTiming();
        // Constructing the download counts toward the time; seged.jpg in the temporary folder is
        // the scratch path it is given for pictures.
        bq::ListingDownload download(*port, target, settings, dir.filePath(u"seged.jpg"_s), ui);
        // The 30 here is the same value FetchAnswers passes as the third argument of dodownload.
        const bq::ListingDownloadOutcome outcome = download.run({User, Digest, 30});
        // A broken-off run or one that stored fewer rows than the total is reported as an error,
        // but its stored count is still added below.
        if (outcome.brokenOff || outcome.stored != outcome.total)
            state.SkipWithError("the download did not store every listing");
        listings += outcome.stored;
    }
    // Average stored listings per iteration; with one iteration this is simply the number stored.
    state.counters["listings"] = static_cast<double>(listings) / static_cast<double>(state.iterations());
    state.counters["per_listing"] = TimePer(static_cast<double>(listings));
}
// Real time, not CPU time, because most of the run is spent waiting on loopback replies.
BENCHMARK(BM_ListingDownload)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_SoldDownload(benchmark::State& state)
{
    const auto port = SimPort(state);
    if (!port)
        return;
    QTemporaryDir dir;
    bq::SettingsFile settings(dir.filePath(u"defaults.ini"_s));
    int run = 0;
    qint64 items = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bq::DatabaseConnection target(u"bench-sold"_s);
        if (!OpenFresh(target, dir, bq::DatabaseKind::Sold, ++run)) {
            state.SkipWithError("no database");
            return;
        }
        // Before each run the setting keyed "LUT" plus the user name ("LUTdemo") is set to an
        // empty string, so a value left from an earlier iteration does not carry into this one.
        settings.WriteSetting(u"LUT"_s + User, QString());
        bq::ScriptedInteraction ui;
        state.ResumeTiming();
        // Unlike the listing download, this one is given no scratch picture path.
        bq::SoldItemsDownload download(*port, target, settings, ui);
        const bq::SoldDownloadOutcome outcome = download.run(User, Digest);
        if (outcome.brokenOff || outcome.stored != outcome.total)
            state.SkipWithError("the download did not store every item");
        items += outcome.stored;
    }
    // Same per-iteration average and per-item time as the listing download uses.
    state.counters["items"] = static_cast<double>(items) / static_cast<double>(state.iterations());
    state.counters["per_item"] = TimePer(static_cast<double>(items));
}
BENCHMARK(BM_SoldDownload)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// The parts of one listing, each over the first 200 listings of the run above.
constexpr int Sample = 200;

// The marketplace's answers alone: the dodownload calls, nothing stored.
QList<bq::marlioproduct> FetchAnswers(bq::MarlioServerPort& port, int count, benchmark::State* state)
{
    // Pages through the answers: the cursor starts at 1 and each answer's product_id becomes the
    // next cursor.
    QList<bq::marlioproduct> products;
    qint32 cursor = 1;
    while (products.size() < count) {
        const auto answer = port.dodownload(User, Digest, 30, cursor, {}, {});
        // Stops on a missing answer, a missing result, a product_id of 0 or a missing product; the
        // list then holds fewer than count entries. With a null state nothing is reported.
        if (!answer || !answer->result || answer->result->product_id == 0 || !answer->product) {
            if (state)
                state->SkipWithError("dodownload failed");
            break;
        }
        cursor = answer->result->product_id;
        products.append(*answer->product);
    }
    return products;
}

// Times only the calls for 200 answers; no pictures are fetched and nothing is stored.
void BM_PartCall(benchmark::State& state)
{
    const auto port = SimPort(state);
    if (!port)
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(FetchAnswers(*port, Sample, &state).size());
    // Per-listing time is the total divided by 200 answers times the iterations, e.g. 3 runs of
    // 600 ms give 1 ms.
    state.counters["per_listing"] = TimePer(static_cast<double>(Sample) * state.iterations());
}
BENCHMARK(BM_PartCall)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PartPictureFetch(benchmark::State& state)
{
    const auto port = SimPort(state);
    if (!port)
        return;
    // The answers are fetched once before the loop, so only the picture downloads are timed.
    const QList<bq::marlioproduct> products = FetchAnswers(*port, Sample, &state);
    QTemporaryDir dir;
    bq::ScriptedInteraction ui;
    // Every fetch writes to the same scratch file, overwriting the previous picture.
    const QString scratch = dir.filePath(u"seged.jpg"_s);
    for (auto _ : state) {
        for (const bq::marlioproduct& product : products) {
            for (const bq::marlioimage& image : product.product_image.value_or(bq::Array_Of_marlioimage{}))
                benchmark::DoNotOptimize(bq::DownloadToFile(image.picurl, scratch, ui));
        }
    }
    // Divides by the answers actually fetched, so the figure stays per listing even if
    // FetchAnswers stopped early.
    state.counters["per_listing"] = TimePer(static_cast<double>(products.size()) * state.iterations());
}
BENCHMARK(BM_PartPictureFetch)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// Bringing one fetched picture under the size limit and decoding it, three times per listing.
void BM_PartPictureCheck(benchmark::State& state)
{
    const auto port = SimPort(state);
    if (!port)
        return;
    // Only one answer is needed: its first picture is downloaded once and reused for every check.
    const QList<bq::marlioproduct> products = FetchAnswers(*port, 1, &state);
    QTemporaryDir dir;
    bq::ScriptedInteraction ui;
    const QString fetched = dir.filePath(u"fetched.jpg"_s);
    const QString scratch = dir.filePath(u"seged.jpg"_s);
    // Skips when there is no answer, no picture list, an empty list, or the download failed.
    if (products.isEmpty() || !products.first().product_image || products.first().product_image->isEmpty()
        || !bq::DownloadToFile(products.first().product_image->first().picurl, fetched, ui)) {
        state.SkipWithError("no picture");
        return;
    }
    for (auto _ : state) {
        // 3 × 200 = 600 checks per iteration, three per listing, matching the counter that divides
        // by 200.
        for (int i = 0; i < 3 * Sample; ++i) {
            // Removed first because QFile::copy does not overwrite an existing file; the resize
            // then works in place, so each round needs a fresh copy of the fetched original.
            QFile::remove(scratch);
            QFile::copy(fetched, scratch);
            (void)bq::ResizePicture(scratch, scratch);
            // The resized file is read back whole and decoded, and only whether decoding succeeded
            // is kept.
            QFile file(scratch);
            file.open(QIODevice::ReadOnly);
            benchmark::DoNotOptimize(bq::JpegCodec::Decode(file.readAll()).ok());
        }
    }
    state.counters["per_listing"] = TimePer(static_cast<double>(Sample) * state.iterations());
}
BENCHMARK(BM_PartPictureCheck)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// Storing the rows with their pictures and property values, one transaction each.
void BM_PartStore(benchmark::State& state)
{
    const auto port = SimPort(state);
    if (!port)
        return;
    // Listings are mapped and their pictures fetched before the loop, so only storing is timed.
    QList<bq::DownloadedListing> listings;
    QTemporaryDir dir;
    bq::ScriptedInteraction ui;
    for (const bq::marlioproduct& product : FetchAnswers(*port, Sample, &state)) {
        bq::DownloadedListing listing = bq::MapDownloadedProduct(product);
        // Dereferences product_image without a check and fetches its pictures through the scratch
        // file.
        listing.pictures = bq::FetchDownloadedPictures(*product.product_image, dir.filePath(u"seged.jpg"_s), ui);
        listings.append(listing);
    }
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bq::DatabaseConnection target(u"bench-store"_s);
        // Each iteration stores into a new empty database, so the same product ids never meet
        // existing rows.
        if (!OpenFresh(target, dir, bq::DatabaseKind::Listings, ++run)) {
            state.SkipWithError("no database");
            return;
        }
        // The store is built on the target connection's database handle.
        const bq::DownloadedListingStore store(target.database());
        state.ResumeTiming();
        for (const bq::DownloadedListing& listing : listings) {
            // The contains check is timed with each store; a failing check or store marks the
            // benchmark as failed but the loop continues.
            if (!store.contains(listing.productId).ok() || !store.store(listing))
                state.SkipWithError("storing failed");
        }
    }
    // Per-listing time over the listings prepared above, times the iterations.
    state.counters["per_listing"] = TimePer(static_cast<double>(listings.size()) * state.iterations());
}
BENCHMARK(BM_PartStore)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // The heap is prepared before anything else allocates.
    bq::PrepareHeapForLargeWork();    // as the program does
    // QCoreApplication must exist before any benchmark makes a network call.
    QCoreApplication app(argc, argv); // the network calls run local event loops
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
