#include "editor/pictures/ScaleBitmapBilinear.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace bq {

namespace {

constexpr int FractionBits = 16;
constexpr std::uint32_t One = 1u << FractionBits;
constexpr std::uint32_t FractionMask = One - 1;

// a × b / c rounded to the nearest whole number (all operands positive).
std::int64_t mulDivRounded(std::int64_t a, std::int64_t b, std::int64_t c)
{
    return (a * b + c / 2) / c;
}

// Where one target column reads: byte offset of its left source pixel, the distance to the right
// one (0 on the last column) and the fraction between them.
struct ColumnSample {
    std::uint32_t left;
    std::uint32_t right;
    std::uint32_t fraction;
};

std::vector<ColumnSample> columnSamples(int sourceWidth, int targetWidth)
{
    const std::int64_t step = mulDivRounded(sourceWidth - 1, One, targetWidth);
    std::vector<ColumnSample> samples(static_cast<size_t>(targetWidth));
    std::int64_t position = 0;
    for (ColumnSample& sample : samples) {
        const int column = int(std::min<std::int64_t>(position >> FractionBits, sourceWidth - 1));
        const int next = column < sourceWidth - 1 ? column + 1 : column;
        sample = {std::uint32_t(column * RgbBitmap::BytesPerPixel), std::uint32_t(next * RgbBitmap::BytesPerPixel),
                  std::uint32_t(position & FractionMask)};
        position += step;
    }
    return samples;
}

void scaleRow(const uchar* __restrict upper, const uchar* __restrict lower, std::uint32_t rowFraction,
              const ColumnSample* __restrict samples, int count, uchar* __restrict out)
{
    // The row weights: 1 + fraction for the lower row, 65536 − fraction for the upper one.
    const std::uint32_t lowerWeight = rowFraction + 1;
    const std::uint32_t upperWeight = One - rowFraction;
    for (int x = 0; x < count; ++x, out += RgbBitmap::BytesPerPixel) {
        const ColumnSample sample = samples[x];
        const std::uint32_t w2 = (sample.fraction * upperWeight + One / 2) >> FractionBits;
        const std::uint32_t w1 = upperWeight - w2;
        const std::uint32_t w4 = (sample.fraction * lowerWeight + One / 2) >> FractionBits;
        const std::uint32_t w3 = lowerWeight - w4;
        const uchar* a = upper + sample.left;
        const uchar* b = upper + sample.right;
        const uchar* c = lower + sample.left;
        const uchar* d = lower + sample.right;
        out[0] = uchar((a[0] * w1 + b[0] * w2 + c[0] * w3 + d[0] * w4) >> FractionBits);
        out[1] = uchar((a[1] * w1 + b[1] * w2 + c[1] * w3 + d[1] * w4) >> FractionBits);
        out[2] = uchar((a[2] * w1 + b[2] * w2 + c[2] * w3 + d[2] * w4) >> FractionBits);
    }
}

} // namespace

void ScaleBitmapBilinear(const RgbBitmap& source, RgbBitmap& target)
{
    if (source.isNull() || target.isNull())
        return;
    if (source.width() == target.width() && source.height() == target.height()) {
        std::memcpy(target.bits(), source.bits(), size_t(source.byteCount()));
        return;
    }
    const std::vector<ColumnSample> samples = columnSamples(source.width(), target.width());
    const std::int64_t step = mulDivRounded(source.height() - 1, One, target.height());
    const int lastRow = source.height() - 1;
    std::int64_t position = 0;
    for (int y = 0; y < target.height(); ++y, position += step) {
        const int row = int(std::min<std::int64_t>(position >> FractionBits, lastRow));
        const int next = row < lastRow ? row + 1 : row;
        scaleRow(source.scanLine(row), source.scanLine(next), std::uint32_t(position & FractionMask), samples.data(),
                 target.width(), target.scanLine(y));
    }
}

} // namespace bq
