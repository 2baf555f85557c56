// The SOAP codec on the largest answer the program reads (the category tree), and the cost of
// one doupload call over loopback (run by service-vs-curl.sh against a marlio-sim).
#include "core/HeapPolicy.h"
#include "core/TextHelpers.h"
#include "service/MarlioOperations.h"
#include "service/MarlioServerPort.h"
#include "service/SoapMessageReader.h"
#include "service/SoapMessageWriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamReader>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// Namespace of every message encoded here.
const QString Namespace = u"http://127.0.0.1:8765/MarlioServer"_s;

// A tree four levels deep in which every category without children has two or three
// property references, as the marketplace sends it.
bq::CategoriesAnswer CategoryAnswer(int count)
{
    // The header fields are fixed; only the category list varies with count.
    bq::CategoriesAnswer answer{1, u"OK"_s, {}, 1700000000};
    answer.data.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Leaf when i % 11 is 2..10, so 9 of every 11 categories get property references.
        const bool leaf = i % 11 > 1;
        // The first 20 categories have parent 0; each later one has parent 1001 + i / 11, e.g. i =
        // 250 gives 1023, the category of index 22. The parent's index is always smaller, and for
        // 20 000 categories the chain is at most four deep (19999 → 1817 → 165 → 15).
        bq::categoryresult category{1001 + i, i < 20 ? 0 : 1001 + i / 11, u"Kategória %1 – árvíztűrő"_s.arg(i), {}};
        if (leaf)
            category.csp_ids = {{1}, {2}, {1 + i % 16}};
        answer.data.append(category);
    }
    return answer;
}

const bq::WireOperation& GetCategories()
{
    // Looks the operation up on every call and dereferences the result without a check.
    return *bq::FindMarlioOperation(QString(bq::Operation::getcategories));
}

QByteArray EncodedAnswer(const bq::CategoriesAnswer& answer)
{
    // Encoded as getcategoriesResponse with the answer description of that operation.
    return bq::SoapMessageWriter(Namespace).write(u"getcategoriesResponse"_s, *GetCategories().answer, &answer);
}

void BM_GetCategoriesEncode(benchmark::State& state)
{
    const bq::CategoriesAnswer answer = CategoryAnswer(static_cast<int>(state.range(0)));
    // Bytes summed over all iterations give the encoding throughput.
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray xml = EncodedAnswer(answer);
        bytes += xml.size();
        benchmark::DoNotOptimize(xml.constData());
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_GetCategoriesEncode)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_GetCategoriesDecode(benchmark::State& state)
{
    // Encoded once outside the loop, so only decoding is timed.
    const QByteArray xml = EncodedAnswer(CategoryAnswer(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        bq::CategoriesAnswer read;
        // Besides the reader's own result, the decoded count must equal the count encoded.
        if (!bq::SoapMessageReader::Read(xml, *GetCategories().answer, &read) || read.data.size() != state.range(0))
            state.SkipWithError("decoding failed");
        benchmark::DoNotOptimize(read.data.constData());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * xml.size());
    // Message size in megabytes, e.g. 12 000 000 bytes shows 12.
    state.counters["answer_MB"] = static_cast<double>(xml.size()) / 1e6;
}
BENCHMARK(BM_GetCategoriesDecode)->Arg(20000)->Unit(benchmark::kMillisecond);

// The floor for decoding: Qt's XML reader alone walking the same answer, building nothing.
void BM_GetCategoriesXmlScanOnly(benchmark::State& state)
{
    // The same message as the decode benchmark, read by QXmlStreamReader alone.
    const QByteArray xml = EncodedAnswer(CategoryAnswer(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        QXmlStreamReader reader(xml);
        qint64 elements = 0;
        // Counts start elements only, so the element count keeps the loop from being optimised
        // away.
        while (!reader.atEnd()) {
            if (reader.readNext() == QXmlStreamReader::StartElement)
                ++elements;
        }
        benchmark::DoNotOptimize(elements);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * xml.size());
}
BENCHMARK(BM_GetCategoriesXmlScanOnly)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_GetCategoriesEncodeDecode(benchmark::State& state)
{
    const bq::CategoriesAnswer answer = CategoryAnswer(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        bq::CategoriesAnswer read;
        // Each iteration encodes and then decodes, timing the round trip.
        if (!bq::SoapMessageReader::Read(EncodedAnswer(answer), *GetCategories().answer, &read))
            state.SkipWithError("decoding failed");
        benchmark::DoNotOptimize(read.data.constData());
    }
}
BENCHMARK(BM_GetCategoriesEncodeDecode)->Arg(20000)->Unit(benchmark::kMillisecond);

// One listing with a 20 kB picture and two property values.
bq::DouploadParams UploadParams()
{
    // Values the sim's seed data accepts; the start date string is "0".
    bq::marlioproduct product;
    product.product_id = 1;
    product.product_title = u"Zsolnay eozin váza"_s;
    product.product_description = u"<p>Hibátlan állapotú, jelzett darab.</p>"_s.repeated(20);
    product.product_quantity = 1;
    product.product_start_price = 20000;
    product.product_min_price = 20000;
    product.product_start_date = u"0"_s;
    product.duration = 14;
    product.product_category_id = 1008;
    product.product_region_id = 20;
    product.product_country_id = 506;
    product.product_place = u"Pécs"_s;
    // 20 000 bytes of 0x5A behind the JPEG start bytes FF D8 FF.
    QByteArray picture(20000, '\x5A');
    picture[0] = '\xFF';
    picture[1] = '\xD8';
    picture[2] = '\xFF';
    product.product_image = bq::Array_Of_marlioimage{{1, picture, {}}};
    product.product_csp = {{1, u"102"_s}, {9, u"porcelán"_s}};
    // Login, its MD5 digest and the product.
    return {u"demo"_s, bq::Md5Hex("demo"), product};
}

// Needs BQ_SIM_URL (a running marlio-sim). With BQ_REQUEST_FILE set, the exact request body is
// written there first, so that other clients can post the same bytes.
void BM_DouploadOverLoopback(benchmark::State& state)
{
    const QString url = qEnvironmentVariable("BQ_SIM_URL");
    if (url.isEmpty()) {
        state.SkipWithError("BQ_SIM_URL is not set");
        return;
    }
    const bq::ServiceConfig config{QUrl(url), bq::DefaultServiceNamespace(QUrl(url))};
    const bq::DouploadParams params = UploadParams();
    // The request body is written once, before timing, from the same params the loop sends.
    if (const QString requestFile = qEnvironmentVariable("BQ_REQUEST_FILE"); !requestFile.isEmpty()) {
        QFile file(requestFile);
        const bq::WireOperation& upload = *bq::FindMarlioOperation(QString(bq::Operation::doupload));
        if (file.open(QIODevice::WriteOnly))
            file.write(bq::SoapMessageWriter(config.namespaceUri).write(upload.name, *upload.params, &params));
    }
    // One port for all 1 000 calls.
    bq::MarlioServerPort port(config, bq::MarlioServerPort::MainWindowReceiveTimeout);
    for (auto _ : state) {
        const auto answer = port.doupload(params.userbase_login, params.userbase_password, params.product);
        // A missing answer or a return code other than 1 counts as a failure.
        if (!answer || answer->returncode != 1)
            state.SkipWithError("doupload failed");
    }
}
// A fixed 1 000 calls, so every run sends the same number of requests.
BENCHMARK(BM_DouploadOverLoopback)->Iterations(1000)->Unit(benchmark::kMicrosecond);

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
