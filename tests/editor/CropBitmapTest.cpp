/*
 * Tests that cropping a bitmap between two dragged corner points gives the same rectangle
 * whichever corner the drag starts from. It also checks that the rectangle is clipped to the
 * picture and that the crop fails when nothing is left. Rows of the cut are compared byte for byte
 * with the source, three bytes a pixel.
 */
#include "editor/pictures/CropBitmap.h"
#include "editor/PictureTestImages.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace picturetest;

namespace {

TEST(CropBitmapTest, SelectionDraggedEitherWayCutsTheSameRectangle)
{
    const bq::RgbBitmap picture = PhotoLike(60, 40);
    const struct {
        const char* name;
        QPoint from, to;
    } drags[] = {
        {"top left to bottom right", {10, 5}, {40, 25}},
        {"bottom right to top left", {40, 25}, {10, 5}},
        {"top right to bottom left", {40, 5}, {10, 25}},
        {"bottom left to top right", {10, 25}, {40, 5}},
    };
    for (const auto& drag : drags) {
        const bq::Result<bq::RgbBitmap> cut = bq::CropBitmap(picture, drag.from, drag.to);
        ASSERT_TRUE(cut) << drag.name;
        ASSERT_EQ(cut->width(), 30) << drag.name;
        ASSERT_EQ(cut->height(), 20) << drag.name;
        for (int y = 0; y < 20; ++y)
            ASSERT_EQ(std::memcmp(cut->scanLine(y), picture.pixel(10, 5 + y), 30 * 3), 0) << drag.name << " row " << y;
    }
}

TEST(CropBitmapTest, PartOutsideThePictureIsLeftOutAndAnEmptySelectionFails)
{
    const bq::RgbBitmap picture = PhotoLike(60, 40);
    // From (-10, 30) to (50, 90) on a 60×40 picture clips to x 0..50 and y 30..40, so the cut is
    // 50×10 and starts at source pixel (0, 30).
    const bq::Result<bq::RgbBitmap> clipped = bq::CropBitmap(picture, {-10, 30}, {50, 90});
    ASSERT_TRUE(clipped);
    EXPECT_EQ(clipped->width(), 50);
    EXPECT_EQ(clipped->height(), 10);
    EXPECT_EQ(std::memcmp(clipped->scanLine(0), picture.pixel(0, 30), 50 * 3), 0);

    // A zero-width selection, a zero-height one and one wholly outside the picture each fail.
    EXPECT_FALSE(bq::CropBitmap(picture, {10, 5}, {10, 25}));
    EXPECT_FALSE(bq::CropBitmap(picture, {10, 5}, {40, 5}));
    EXPECT_FALSE(bq::CropBitmap(picture, {70, 50}, {90, 60}));
}

} // namespace
