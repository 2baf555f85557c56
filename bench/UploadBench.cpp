// The upload run of 1 000 listings with two 100 kB pictures each to a marlio-sim over loopback
// (run by upload-vs-curl.sh, which posts the same request bodies with curl), and the parts of
// one listing's way: reading its row, encoding its request, the two commits around its call.
#include "core/DatabaseConnection.h"
#include "core/EmptyDatabases.h"
#include "core/HeapPolicy.h"
#include "core/ScriptedInteraction.h"
#include "core/TextHelpers.h"
#include "core/UploadSendingMarks.h"
#include "service/MarlioOperations.h"
#include "service/MarlioServerPort.h"
#include "service/SoapMessageWriter.h"
#include "upload/StartTimeSchedule.h"
#include "upload/UploadListing.h"
#include "upload/UploadRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// 1 000 listings per upload run.
constexpr int ListingCount = 1000;
// 102 400 bytes per picture, two per listing.
constexpr int PictureBytes = 100 * 1024;

QByteArray FakeJpeg(char fill)
{
    // Filled with one byte, then given the JPEG start bytes FF D8 FF.
    QByteArray picture(PictureBytes, fill);
    picture[0] = '\xFF';
    picture[1] = '\xD8';
    picture[2] = '\xFF';
    return picture;
}

// Returns the id of the category described "Zsolnay", or 0 when the call fails or no category has
// that description; callers treat 0 as failure.
qint32 ZsolnayCategory(const bq::ServiceConfig& config)
{
    bq::MarlioServerPort port(config, std::chrono::seconds(30));
    const auto categories = port.getcategories(0);
    if (categories) {
        for (const bq::categoryresult& category : categories->data) {
            if (category.category_description == u"Zsolnay")
                return category.category_id;
        }
    }
    return 0;
}

// A listings file of `count` waiting listings that the sim's seed data accepts.
bool FillListings(bq::DatabaseConnection& connection, int count, qint32 category)
{
    QSqlDatabase db = connection.database();
    // All rows go in one transaction, committed at the end.
    db.transaction();
    QSqlQuery insert(db);
    // Only the title, description, category and two pictures are bound; the rest is literal,
    // Uploaded 'c' and Finished 'a' for every row.
    insert.prepare(u"INSERT INTO MarlioQor (ProductName, ProductDesc, ProductQt, ProductUpsetPrice, ProductMinPrice, "
                   u"AuktionType, Duration, Category, region, Country, ProductPlace, Payment, Warranty, ProductFlag, "
                   u"Uploaded, Finished, MainPic, Smallpic1) VALUES (?, ?, 1, 20000, 20000, 1, 21, ?, 20, 506, "
                   u"'Pécs', 501, 1, 512, 'c', 'a', ?, ?)"_s);
    QSqlQuery property(db);
    property.prepare(u"INSERT INTO CatSpecProp (product_id, Property_id, Property) VALUES (?, 1, '102')"_s);
    // Each listing gets one property row, property 1 = '102'.
    for (int i = 0; i < count; ++i) {
        insert.addBindValue(u"Zsolnay eozin váza %1"_s.arg(i));
        insert.addBindValue(u"<p>Hibátlan állapotú, jelzett darab.</p>"_s.repeated(20));
        insert.addBindValue(category);
        // The fill bytes 'A'..'T' and 'a'..'t' repeat every 20 listings, so neighbouring listings
        // carry different pictures.
        insert.addBindValue(FakeJpeg(static_cast<char>('A' + i % 20)));
        insert.addBindValue(FakeJpeg(static_cast<char>('a' + i % 20)));
        if (!insert.exec())
            return false;
        // Ties the property to the row just inserted.
        property.addBindValue(insert.lastInsertId());
        if (!property.exec())
            return false;
    }
    return db.commit();
}

QList<qint64> AllIds(const QSqlDatabase& db)
{
    QList<qint64> ids;
    // Ascending ID order, the order the run is given and the bodies are written in.
    QSqlQuery query(u"SELECT ID FROM MarlioQor ORDER BY ID"_s, db);
    while (query.next())
        ids.append(query.value(0).toLongLong());
    return ids;
}

// The request bodies the run sends, one file per listing, for curl to post.
void WriteRequestBodies(const QSqlDatabase& db, const QList<qint64>& ids, const QString& folder,
                        const QString& namespaceUri)
{
    const bq::WireOperation& upload = *bq::FindMarlioOperation(QString(bq::Operation::doupload));
    // One schedule for all listings, so the start dates follow as the run would make them.
    bq::StartTimeSchedule schedule(0);
    QDir().mkpath(folder);
    for (const qint64 id : ids) {
        auto listing = bq::ReadUploadListing(db, id);
        // Listings that fail to read or read as empty get no file.
        if (!listing || !listing.value())
            continue;
        bq::DouploadParams params{u"demo"_s, bq::Md5Hex("demo"), listing.value()->product};
        // Falls back to "0" when the schedule gives no start value.
        params.product.product_start_date = schedule.startValue(listing.value()->startTime).value_or(u"0"_s);
        // Six digits with leading zeros, e.g. id 42 gives 000042.xml, so sorted names follow ID
        // order.
        QFile file(folder + u"/%1.xml"_s.arg(id, 6, 10, QLatin1Char('0')));
        if (file.open(QIODevice::WriteOnly))
            file.write(bq::SoapMessageWriter(namespaceUri).write(upload.name, *upload.params, &params));
    }
}

// Marks a skip on an empty URL but still returns a config built from it; the caller checks nothing
// here.
bq::ServiceConfig SimConfig(benchmark::State& state)
{
    const QString url = qEnvironmentVariable("BQ_SIM_URL");
    if (url.isEmpty())
        state.SkipWithError("BQ_SIM_URL is not set");
    return {QUrl(url), bq::DefaultServiceNamespace(QUrl(url))};
}

// Needs BQ_SIM_URL (a running marlio-sim); with BQ_REQUEST_DIR set, the request bodies are
// written there first.
void BM_UploadRunOverLoopback(benchmark::State& state)
{
    const bq::ServiceConfig config = SimConfig(state);
    // The category comes from the sim once, before the loop.
    const qint32 category = ZsolnayCategory(config);
    if (category == 0) {
        state.SkipWithError("no category from the sim");
        return;
    }
    for (auto _ : state) {
        // Making the database, filling 1 000 rows, writing bodies and building the run all stay
        // outside the timing.
        state.PauseTiming();
        QTemporaryDir dir;
        const QString path = dir.filePath(u"listings.vdb"_s);
        bq::DatabaseConnection connection(u"bench"_s);
        if (!bq::CreateEmptyDatabase(path, bq::DatabaseKind::Listings) || !connection.open(path)
            || !FillListings(connection, ListingCount, category)) {
            state.SkipWithError("cannot make the listings file");
            return;
        }
        const QList<qint64> ids = AllIds(connection.database());
        if (const QString folder = qEnvironmentVariable("BQ_REQUEST_DIR"); !folder.isEmpty())
            WriteRequestBodies(connection.database(), ids, folder, config.namespaceUri);
        bq::MarlioServerPort port(config, bq::MarlioServerPort::MainWindowReceiveTimeout);
        bq::ScriptedInteraction ui;
        bq::UploadRun run(connection.database(), port, u"demo"_s, bq::Md5Hex("demo"), ui);
        state.ResumeTiming();

        // Timed part: the upload of every id.
        const auto report = run.run(ids, static_cast<int>(ids.size()), {});
        // Anything but all 1 000 accepted marks a failure.
        if (!report || report->accepted != ListingCount)
            state.SkipWithError("not every listing was accepted");
    }
    state.counters["listings"] = ListingCount;
}
BENCHMARK(BM_UploadRunOverLoopback)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The parts of one listing without the network: its row with two pictures, its request, and the
// two commits (the mark before the call, the state change after it).
class ListingParts : public benchmark::Fixture {
public:
    // 100 listings with category 1008, made without asking the sim.
    void SetUp(benchmark::State& state) override
    {
        path = dir.filePath(u"listings.vdb"_s);
        // Held by pointer so TearDown can end the connection at a chosen point.
        holder = std::make_unique<bq::DatabaseConnection>(u"parts"_s);
        if (!bq::CreateEmptyDatabase(path, bq::DatabaseKind::Listings) || !connection().open(path)
            || !FillListings(connection(), 100, 1008))
            state.SkipWithError("cannot make the listings file");
        // Read even after a failed setup, when it may be empty.
        ids = AllIds(connection().database());
    }
    // The connection ends here, not at the program's exit, after the SQL driver is gone.
    void TearDown(benchmark::State&) override { holder.reset(); }
    bq::DatabaseConnection& connection() { return *holder; }

    QTemporaryDir dir;
    QString path;
    std::unique_ptr<bq::DatabaseConnection> holder;
    QList<qint64> ids;
};

BENCHMARK_F(ListingParts, ReadRow)(benchmark::State& state)
{
    qsizetype i = 0;
    for (auto _ : state) {
        // Cycles through the 100 ids, so reads spread over all rows.
        auto listing = bq::ReadUploadListing(connection().database(), ids.at(i++ % ids.size()));
        benchmark::DoNotOptimize(listing);
    }
}

BENCHMARK_F(ListingParts, EncodeRequest)(benchmark::State& state)
{
    const bq::WireOperation& upload = *bq::FindMarlioOperation(QString(bq::Operation::doupload));
    // Row read once before the loop; value() is dereferenced without a check.
    const auto listing = bq::ReadUploadListing(connection().database(), ids.first());
    bq::DouploadParams params{u"demo"_s, bq::Md5Hex("demo"), listing.value()->product};
    params.product.product_start_date = u"0"_s;
    qint64 bytes = 0;
    for (auto _ : state) {
        // A fixed namespace, since only the encoding cost is measured.
        const QByteArray body = bq::SoapMessageWriter(u"urn:x"_s).write(upload.name, *upload.params, &params);
        bytes += body.size();
    }
    state.SetBytesProcessed(bytes);
}

// Per iteration: the mark as one commit, then the state update and the mark's clearing in a second
// transaction.
BENCHMARK_F(ListingParts, MarkAndStateCommits)(benchmark::State& state)
{
    QSqlDatabase db = connection().database();
    qsizetype i = 0;
    for (auto _ : state) {
        // Cycles through the ids like ReadRow.
        const qint64 id = ids.at(i++ % ids.size());
        (void)bq::MarkUploadSending(db, id);
        db.transaction();
        QSqlQuery update(db);
        update.prepare(u"UPDATE MarlioQor SET Uploaded = 'a' WHERE ID = ?"_s);
        update.addBindValue(id);
        update.exec();
        (void)bq::ClearUploadSending(db, {id});
        db.commit();
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Heap prepared before anything allocates.
    bq::PrepareHeapForLargeWork();    // as the program does
    // QCoreApplication must exist before any benchmark makes a network call.
    QCoreApplication app(argc, argv); // the network calls run local event loops
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
