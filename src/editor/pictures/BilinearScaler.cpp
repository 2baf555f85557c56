/*
 * Scales an RGB bitmap bilinearly in 16.16 fixed point, by rows, so a band of target rows can be
 * scaled as soon as the source rows it needs exist. The constructor precomputes, for every target
 * column, the byte offsets of its two source pixels and the fraction between them. scaleRows walks
 * the target rows by m_rowStep and pairs each row with its two source rows. It hands each row to
 * an AVX2 path where the processor supports it, then to the scalar path for the remaining columns.
 * sourceRowsFor says how many source rows a range of target rows reads.
 */
#include "editor/pictures/BilinearScaler.h"

#include <algorithm>
#include <cstring>

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define BQ_BILINEAR_AVX2 1
#endif

namespace bq {

namespace {

constexpr int FractionBits = 16;
constexpr std::uint32_t One = 1u << FractionBits;
constexpr std::uint32_t FractionMask = One - 1;

// a × b / c rounded to the nearest whole number (all operands positive).
std::int64_t mulDivRounded(std::int64_t a, std::int64_t b, std::int64_t c)
{
    // Example: mulDivRounded(999, 65536, 500) = (65470464 + 250) / 500 = 130941, the 16.16 step
    // for 1000 source pixels to 500 target pixels.
    return (a * b + c / 2) / c;
}

// The column tables of a BilinearScaler.
struct ColumnSamples {
    const std::uint32_t* left;
    const std::uint32_t* right;
    const std::uint32_t* fraction;
    int columnsBeforeLastPixel;
};

// The rows a target row mixes and the weights of the two rows: 65536 − fraction for the upper
// one, 1 + fraction for the lower one.
struct RowPair {
    const uchar* upper;
    const uchar* lower;
    std::uint32_t upperWeight;
    std::uint32_t lowerWeight;
};

// Target columns [from, to) of one row, one pixel at a time.
void scaleColumns(const RowPair& rows, const ColumnSamples& samples, int from, int to, uchar* __restrict out)
{
    const std::uint32_t* __restrict left = samples.left;
    const std::uint32_t* __restrict right = samples.right;
    const std::uint32_t* __restrict fraction = samples.fraction;
    out += from * RgbBitmap::BytesPerPixel;
    for (int x = from; x < to; ++x, out += RgbBitmap::BytesPerPixel) {
        // Splits each row's weight between the left and right pixel by the column fraction. w2 is
        // rounded and w1 gets the remainder, so each pair sums to its row weight exactly; the
        // channel sum shifted down by 16 bits is the output byte.
        const std::uint32_t w2 = (fraction[x] * rows.upperWeight + One / 2) >> FractionBits;
        const std::uint32_t w1 = rows.upperWeight - w2;
        const std::uint32_t w4 = (fraction[x] * rows.lowerWeight + One / 2) >> FractionBits;
        const std::uint32_t w3 = rows.lowerWeight - w4;
        const uchar* a = rows.upper + left[x];
        const uchar* b = rows.upper + right[x];
        const uchar* c = rows.lower + left[x];
        const uchar* d = rows.lower + right[x];
        out[0] = uchar((a[0] * w1 + b[0] * w2 + c[0] * w3 + d[0] * w4) >> FractionBits);
        out[1] = uchar((a[1] * w1 + b[1] * w2 + c[1] * w3 + d[1] * w4) >> FractionBits);
        out[2] = uchar((a[2] * w1 + b[2] * w2 + c[2] * w3 + d[2] * w4) >> FractionBits);
    }
}

#ifdef BQ_BILINEAR_AVX2

// Eight target columns at a time, with the same whole-number sums as scaleColumns: every product
// is below 2^25 and every channel's sum below 2^24, so 32-bit lanes hold them exactly. Each pixel
// is read as four bytes (its three and one more), which is why only the columns before the
// row's last pixel are done here. Returns the first column left to do.
__attribute__((target("avx2"))) int scaleColumnsAvx2(const RowPair& rows, const ColumnSamples& samples, uchar* out)
{
    const __m256i upperWeight = _mm256_set1_epi32(int(rows.upperWeight));
    const __m256i lowerWeight = _mm256_set1_epi32(int(rows.lowerWeight));
    const __m256i half = _mm256_set1_epi32(int(One / 2));
    const __m256i byteMask = _mm256_set1_epi32(0xFF);
    // Four 4-byte pixels to three 3-byte ones in each half.
    const __m128i packPixels = _mm_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
    // The gathers use byte offsets from the row start (scale 1), so both paths use the same column
    // tables.
    const auto* upper = reinterpret_cast<const int*>(rows.upper);
    const auto* lower = reinterpret_cast<const int*>(rows.lower);
    const int count = samples.columnsBeforeLastPixel;
    int x = 0;
    // Only whole groups of eight columns are done here; the scalar path finishes the rest.
    for (; x + 8 <= count; x += 8, out += 8 * RgbBitmap::BytesPerPixel) {
        const __m256i left = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(samples.left + x));
        const __m256i right = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(samples.right + x));
        const __m256i fraction = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(samples.fraction + x));
        const __m256i w2 = _mm256_srli_epi32(_mm256_add_epi32(_mm256_mullo_epi32(fraction, upperWeight), half), 16);
        const __m256i w1 = _mm256_sub_epi32(upperWeight, w2);
        const __m256i w4 = _mm256_srli_epi32(_mm256_add_epi32(_mm256_mullo_epi32(fraction, lowerWeight), half), 16);
        const __m256i w3 = _mm256_sub_epi32(lowerWeight, w4);
        const __m256i a = _mm256_i32gather_epi32(upper, left, 1);
        const __m256i b = _mm256_i32gather_epi32(upper, right, 1);
        const __m256i c = _mm256_i32gather_epi32(lower, left, 1);
        const __m256i d = _mm256_i32gather_epi32(lower, right, 1);
        __m256i pixels = _mm256_setzero_si256();
        for (int channel = 0; channel < 3; ++channel) {
            const __m128i shift = _mm_cvtsi32_si128(8 * channel);
            const __m256i valueA = _mm256_and_si256(_mm256_srl_epi32(a, shift), byteMask);
            const __m256i valueB = _mm256_and_si256(_mm256_srl_epi32(b, shift), byteMask);
            const __m256i valueC = _mm256_and_si256(_mm256_srl_epi32(c, shift), byteMask);
            const __m256i valueD = _mm256_and_si256(_mm256_srl_epi32(d, shift), byteMask);
            __m256i sum = _mm256_mullo_epi32(valueA, w1);
            sum = _mm256_add_epi32(sum, _mm256_mullo_epi32(valueB, w2));
            sum = _mm256_add_epi32(sum, _mm256_mullo_epi32(valueC, w3));
            sum = _mm256_add_epi32(sum, _mm256_mullo_epi32(valueD, w4));
            // Each channel's result is shifted back to its byte, rebuilding a 4-byte pixel whose
            // top byte stays zero.
            pixels = _mm256_or_si256(pixels, _mm256_sll_epi32(_mm256_srli_epi32(sum, 16), shift));
        }
        const __m128i first = _mm_shuffle_epi8(_mm256_castsi256_si128(pixels), packPixels);
        const __m128i second = _mm_shuffle_epi8(_mm256_extracti128_si256(pixels, 1), packPixels);
        // Each half's 12 bytes are stored as 8 plus 4 bytes, so the stores cover exactly the 24
        // bytes of the eight pixels.
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out), first);
        const std::uint32_t firstTail = std::uint32_t(_mm_extract_epi32(first, 2));
        std::memcpy(out + 8, &firstTail, 4);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 12), second);
        const std::uint32_t secondTail = std::uint32_t(_mm_extract_epi32(second, 2));
        std::memcpy(out + 20, &secondTail, 4);
    }
    return x;
}

bool hasAvx2()
{
    // The static is initialised on the first call only, so the CPU is queried once.
    static const bool supported = __builtin_cpu_supports("avx2");
    return supported;
}

#endif

void scaleRow(const RowPair& rows, const ColumnSamples& samples, int width, uchar* out)
{
    int done = 0;
#ifdef BQ_BILINEAR_AVX2
    if (hasAvx2())
        done = scaleColumnsAvx2(rows, samples, out);
#endif
    // The scalar loop starts where the AVX2 loop stopped, which is column 0 without AVX2.
    scaleColumns(rows, samples, done, width, out);
}

} // namespace

// The step is (source width − 1) / target width in 16.16, so the last target column lands short of
// the last source pixel, never past it.
BilinearScaler::BilinearScaler(const RgbBitmap& source, RgbBitmap& target)
    : m_source(source)
    , m_target(target)
    , m_left(size_t(target.width()))
    , m_right(size_t(target.width()))
    , m_fraction(size_t(target.width()))
    , m_rowStep(mulDivRounded(source.height() - 1, One, target.height()))
{
    const int sourceWidth = source.width();
    const std::int64_t step = mulDivRounded(sourceWidth - 1, One, target.width());
    std::int64_t position = 0;
    for (int x = 0; x < target.width(); ++x, position += step) {
        // The clamp and the rule for `next` keep both samples inside the row; where column is the
        // last pixel, both offsets name that same pixel.
        const int column = int(std::min<std::int64_t>(position >> FractionBits, sourceWidth - 1));
        const int next = column < sourceWidth - 1 ? column + 1 : column;
        m_left[size_t(x)] = std::uint32_t(column * RgbBitmap::BytesPerPixel);
        m_right[size_t(x)] = std::uint32_t(next * RgbBitmap::BytesPerPixel);
        m_fraction[size_t(x)] = std::uint32_t(position & FractionMask);
        // Positions only rise, so the columns whose right pixel lies before the row's last pixel
        // form a prefix. Its length bounds the AVX2 loop, whose 4-byte read of the last pixel
        // would reach past it.
        if (next < sourceWidth - 1)
            m_columnsBeforeLastPixel = x + 1;
    }
}

// Repeats the row choice of scaleRows for target row endRow − 1 and returns one past its lower
// source row. Rows [0, result) must therefore be present before scaleRows reaches endRow. Example:
// 1000 source rows to 500 with step 130941 and endRow 250 give row (249 × 130941) >> 16 = 497 and
// lower row 498, so 499 rows.
int BilinearScaler::sourceRowsFor(int endRow) const
{
    if (endRow <= 0)
        return 0;
    const int lastRow = m_source.height() - 1;
    const int row = int(std::min<std::int64_t>((std::int64_t(endRow - 1) * m_rowStep) >> FractionBits, lastRow));
    return (row < lastRow ? row + 1 : row) + 1;
}

void BilinearScaler::scaleRows(int firstRow, int endRow)
{
    const ColumnSamples samples{m_left.data(), m_right.data(), m_fraction.data(), m_columnsBeforeLastPixel};
    const int lastRow = m_source.height() - 1;
    // Starts at firstRow × step instead of accumulating from row 0, so separate bands use the same
    // positions as one pass.
    std::int64_t position = std::int64_t(firstRow) * m_rowStep;
    for (int y = firstRow; y < endRow; ++y, position += m_rowStep) {
        const int row = int(std::min<std::int64_t>(position >> FractionBits, lastRow));
        const int next = row < lastRow ? row + 1 : row;
        const std::uint32_t rowFraction = std::uint32_t(position & FractionMask);
        const RowPair rows{m_source.scanLine(row), m_source.scanLine(next), One - rowFraction, rowFraction + 1};
        scaleRow(rows, samples, m_target.width(), m_target.scanLine(y));
    }
}

} // namespace bq
