#include "editor/pictures/ScaleBitmapBilinear.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace {

// The scaling written out plainly, one channel of one pixel at a time, as the reference the
// program's scaling must match bit for bit.
bq::RgbBitmap plainBilinear(const bq::RgbBitmap& source, int width, int height)
{
    bq::RgbBitmap target(width, height);
    const std::int64_t one = 65536;
    const std::int64_t stepX = ((source.width() - 1) * one + width / 2) / width;
    const std::int64_t stepY = ((source.height() - 1) * one + height / 2) / height;
    for (int y = 0; y < height; ++y) {
        const std::int64_t positionY = y * stepY;
        const int row = int(std::min<std::int64_t>(positionY >> 16, source.height() - 1));
        const int nextRow = std::min(row + 1, source.height() - 1);
        const std::int64_t upperWeight = one - (positionY & 0xFFFF);
        const std::int64_t lowerWeight = (positionY & 0xFFFF) + 1;
        for (int x = 0; x < width; ++x) {
            const std::int64_t positionX = x * stepX;
            const int column = int(std::min<std::int64_t>(positionX >> 16, source.width() - 1));
            const int nextColumn = std::min(column + 1, source.width() - 1);
            const std::int64_t fraction = positionX & 0xFFFF;
            const std::int64_t w2 = (fraction * upperWeight + one / 2) >> 16;
            const std::int64_t w4 = (fraction * lowerWeight + one / 2) >> 16;
            for (int channel = 0; channel < 3; ++channel) {
                const std::int64_t sum = source.pixel(column, row)[channel] * (upperWeight - w2)
                    + source.pixel(nextColumn, row)[channel] * w2
                    + source.pixel(column, nextRow)[channel] * (lowerWeight - w4)
                    + source.pixel(nextColumn, nextRow)[channel] * w4;
                target.pixel(x, y)[channel] = uchar(sum >> 16);
            }
        }
    }
    return target;
}

bq::RgbBitmap greyBitmap(int width, int height, const std::vector<int>& values)
{
    bq::RgbBitmap bitmap(width, height);
    for (int i = 0; i < width * height; ++i)
        std::memset(bitmap.bits() + i * 3, values[size_t(i)], 3);
    return bitmap;
}

TEST(ScaleBitmapBilinearTest, TwoByTwoToThreeByThreeMatchesTheHandComputedMix)
{
    // Source 0 90 / 180 255. Both steps are 1 × 65536 / 3 = 21845.33 → 21845, so the positions
    // are 0, 21845 and 43690 and every target pixel mixes the same four source pixels.
    // Target (1, 1): fraction z = 21845 both ways; the upper row weighs 65536 − 21845 = 43691,
    // the lower 21845 + 1 = 21846. w2 = 21845 × 43691 / 65536 = 14563.44 → 14563, w1 = 29128,
    // w4 = 21845 × 21846 / 65536 = 7281.88 → 7282, w3 = 14564.
    // (0 × 29128 + 90 × 14563 + 180 × 14564 + 255 × 7282) / 65536 = 5789100 / 65536 → 88.
    const bq::RgbBitmap source = greyBitmap(2, 2, {0, 90, 180, 255});
    bq::RgbBitmap target(3, 3);
    ScaleBitmapBilinear(source, target);

    const int expected[3][3] = {
        {0, 30, 60},
        {60, 88, 116},
        {120, 146, 173},
    };
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            for (int channel = 0; channel < 3; ++channel)
                EXPECT_EQ(target.pixel(x, y)[channel], expected[y][x]) << x << "," << y;
        }
    }
}

TEST(ScaleBitmapBilinearTest, RoundedStepReachesTheLastRowWhichPairsWithItself)
{
    // 1 × 65536 / 700 = 93.62 rounds up to 94, so rows 698 and 699 sit at 65612 and 65706:
    // on the last source row, mixed with that same row. Row 697 (65518) still mixes row 0 in.
    const bq::RgbBitmap source = greyBitmap(1, 2, {0, 255});
    bq::RgbBitmap target(1, 700);
    ScaleBitmapBilinear(source, target);
    EXPECT_EQ(target.pixel(0, 0)[0], 0);
    EXPECT_EQ(target.pixel(0, 697)[0], 254); // 255 × 65519 / 65536
    EXPECT_EQ(target.pixel(0, 698)[0], 255);
    EXPECT_EQ(target.pixel(0, 699)[0], 255);
}

TEST(ScaleBitmapBilinearTest, SameSizeIsAPlainCopyAndChannelsStayApart)
{
    bq::RgbBitmap source(3, 2);
    for (int i = 0; i < 18; ++i)
        source.bits()[i] = uchar(i * 13);
    bq::RgbBitmap copy(3, 2);
    ScaleBitmapBilinear(source, copy);
    EXPECT_EQ(std::memcmp(copy.bits(), source.bits(), 18), 0);

    // A pure red source stays pure red at any size.
    bq::RgbBitmap red(5, 4);
    for (int i = 0; i < 20; ++i) {
        red.bits()[i * 3] = 255;
        red.bits()[i * 3 + 1] = 0;
        red.bits()[i * 3 + 2] = 0;
    }
    bq::RgbBitmap small(2, 3);
    ScaleBitmapBilinear(red, small);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(small.bits()[i * 3], 255);
        EXPECT_EQ(small.bits()[i * 3 + 1], 0);
        EXPECT_EQ(small.bits()[i * 3 + 2], 0);
    }
}

TEST(ScaleBitmapBilinearTest, RandomPicturesMatchThePlainLoopBitForBit)
{
    // Sizes around the vector width (8 pixels) and the last column, the size limit's ÷1.3 steps,
    // thumbnails, enlargements and single rows or columns; noise and extreme values alike.
    struct Case {
        int sourceWidth, sourceHeight, targetWidth, targetHeight;
    };
    const Case cases[] = {
        {400, 300, 307, 230}, {307, 230, 236, 177}, {1000, 750, 295, 221}, {17, 9, 16, 8},  {9, 9, 8, 8},
        {10, 7, 9, 6},        {33, 21, 25, 16},     {2, 2, 17, 17},        {5, 3, 40, 29},  {1, 50, 1, 20},
        {50, 1, 20, 1},       {64, 64, 63, 63},     {3, 100, 2, 77},       {100, 3, 77, 2}, {200, 150, 1, 1},
    };
    std::mt19937 random(20261213);
    for (const Case& size : cases) {
        bq::RgbBitmap source(size.sourceWidth, size.sourceHeight);
        for (qsizetype i = 0; i < source.byteCount(); ++i)
            source.bits()[i] = uchar(random() % 4 == 0 ? (random() % 2) * 255 : random() % 256);
        bq::RgbBitmap scaled(size.targetWidth, size.targetHeight);
        ScaleBitmapBilinear(source, scaled);
        const bq::RgbBitmap expected = plainBilinear(source, size.targetWidth, size.targetHeight);
        EXPECT_EQ(std::memcmp(scaled.bits(), expected.bits(), size_t(expected.byteCount())), 0)
            << size.sourceWidth << "x" << size.sourceHeight << " -> " << size.targetWidth << "x" << size.targetHeight;
    }
}

} // namespace
