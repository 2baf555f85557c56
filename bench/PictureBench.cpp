// The picture routines on a camera-size photo: the size limit, the thumbnail and their parts.
#include "core/MessageTable.h"
#include "editor/pictures/JpegCodec.h"
#include "editor/pictures/PictureFile.h"
#include "editor/pictures/ReadJpegSize.h"
#include "editor/pictures/ResizeJpegToWidth.h"
#include "editor/pictures/ResizePicture.h"
#include "editor/pictures/ScaleBitmapBilinear.h"
#include "editor/pictures/resizedfile1.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// 4000 × 3000 pixels, 12 million per picture, the figure the items counters use.
constexpr int PhotoWidth = 4000;
constexpr int PhotoHeight = 3000;

// A photo-like picture: smooth light and colour fields, hard edges and sensor noise, so that
// it compresses like a real photo (several MB at quality 92).
bq::RgbBitmap photoLike(int width, int height)
{
    bq::RgbBitmap picture(width, height);
    // A fixed xorshift seed, so every run makes the same picture and the same JPEG.
    std::uint32_t state = 12345;
    for (int y = 0; y < height; ++y) {
        uchar* out = picture.scanLine(y);
        const double fy = double(y) / height;
        for (int x = 0; x < width; ++x) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            const double fx = double(x) / width;
            // state % 25 is 0..24, so the noise is −12..12, added equally to all three channels.
            const int noise = int(state % 25) - 12;
            // Object pixels lie inside a circle of radius 0.22 around (0.6, 0.45) of the frame or
            // on bands where (x / 180 + y / 140) % 5 is 0; they get flat colours, the rest get
            // smooth waves.
            const bool object = std::hypot(fx - 0.6, fy - 0.45) < 0.22 || ((x / 180 + y / 140) % 5 == 0);
            // Light runs from 0.1 to 1.0 and scales each channel.
            const double light = 0.55 + 0.45 * std::sin(fx * 3.1 + fy * 1.7);
            const int r = int(light * (object ? 210 : 120 + 60 * std::sin(fx * 23 + fy * 7)));
            const int g = int(light * (object ? 90 : 140 + 50 * std::cos(fy * 19 - fx * 5)));
            const int b = int(light * (object ? 60 : 100 + 80 * fy));
            *out++ = uchar(std::clamp(r + noise, 0, 255));
            *out++ = uchar(std::clamp(g + noise, 0, 255));
            *out++ = uchar(std::clamp(b + noise, 0, 255));
        }
    }
    return picture;
}

struct Photo {
    Photo()
    {
        // The message table is filled before any picture routine runs.
        bq::FillMessageTable(bq::Messages(), u"hu"_s, QString());
        bitmap = photoLike(PhotoWidth, PhotoHeight);
        // Encoded once at quality 92 and dereferenced without a check.
        jpeg = *bq::JpegCodec::Encode(bitmap, 92);
        file = dir.filePath(u"photo.jpg"_s);
        (void)bq::PictureFile::Write(file, jpeg);
    }
    QTemporaryDir dir;
    bq::RgbBitmap bitmap;
    QByteArray jpeg;
    QString file;
};

// Built on the first call and shared by every benchmark, so the slow build happens before any
// timed loop.
const Photo& photo()
{
    static const Photo shared;
    return shared;
}

void BM_ResizePicture(benchmark::State& state)
{
    const Photo& source = photo(); // made before the clock runs
    // Each iteration overwrites the same target file.
    const QString target = source.dir.filePath(u"seged5.jpg"_s);
    for (auto _ : state) {
        if (!bq::ResizePicture(source.file, target))
            state.SkipWithError("ResizePicture failed");
    }
    state.counters["source_bytes"] = double(source.jpeg.size());
    // Size of the file the last iteration wrote.
    state.counters["target_bytes"] = double(QFileInfo(target).size());
}
BENCHMARK(BM_ResizePicture)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_ThumbnailFromJpeg(benchmark::State& state)
{
    const Photo& source = photo();
    const QString target = source.dir.filePath(u"seged.jpg"_s);
    for (auto _ : state) {
        // Starts from the in-memory JPEG bytes.
        if (!bq::resizedfile(target, bq::ThumbnailWidthLimit, source.jpeg))
            state.SkipWithError("thumbnail failed");
    }
}
BENCHMARK(BM_ThumbnailFromJpeg)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_Decode(benchmark::State& state)
{
    const Photo& source = photo();
    for (auto _ : state)
        benchmark::DoNotOptimize(bq::JpegCodec::Decode(source.jpeg));
    // Items are pixels decoded: iterations × 12 000 000.
    state.SetItemsProcessed(state.iterations() * PhotoWidth * PhotoHeight);
}
BENCHMARK(BM_Decode)->Unit(benchmark::kMillisecond);

void BM_Encode(benchmark::State& state)
{
    const Photo& source = photo();
    for (auto _ : state)
        benchmark::DoNotOptimize(bq::JpegCodec::Encode(source.bitmap, int(state.range(0))));
    state.SetItemsProcessed(state.iterations() * PhotoWidth * PhotoHeight);
}
// The argument is the quality passed to Encode.
BENCHMARK(BM_Encode)->Arg(65)->Arg(75)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_ScaleBitmapBilinear(benchmark::State& state)
{
    const Photo& source = photo();
    const int width = int(state.range(0));
    // Keeps the 4:3 shape: width 3076 gives 2307 rows, 295 gives round(221.25) = 221.
    bq::RgbBitmap target(width, int(std::lround(double(width) * PhotoHeight / PhotoWidth)));
    for (auto _ : state) {
        bq::ScaleBitmapBilinear(source.bitmap, target);
        benchmark::DoNotOptimize(target.bits());
    }
    // Items are pixels written to the target.
    state.SetItemsProcessed(state.iterations() * target.width() * target.height());
}
BENCHMARK(BM_ScaleBitmapBilinear)->Arg(3076)->Arg(295)->Unit(benchmark::kMillisecond);

void BM_ReadJpegSize(benchmark::State& state)
{
    const Photo& source = photo();
    for (auto _ : state)
        benchmark::DoNotOptimize(bq::ReadJpegSize(source.file));
}
BENCHMARK(BM_ReadJpegSize)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
