/*
 * Tests quarter turns. RotateBitmap on a tiny numbered bitmap checks exactly where each pixel goes
 * in both directions. RotateJpegFile on an encoded quadrant picture checks that the file is
 * rewritten turned at quality 90. Turning it back must restore the colours to within JPEG error,
 * and an undecodable file must fail with the Hungarian error text and stay unchanged.
 */
#include "editor/pictures/RotatePicture.h"
#include "editor/PictureTestImages.h"

#include <gtest/gtest.h>

#include <QPoint>
#include <QTemporaryDir>

#include <cstring>

using namespace Qt::StringLiterals;
using namespace picturetest;

namespace {

// Source pixel (x, y) of a 3 × 2 bitmap holds the value 10 × x + y in every channel.
bq::RgbBitmap numbered()
{
    // The six values 0, 1, 10, 11, 20 and 21 all differ, so each output value tells which source
    // pixel it came from.
    bq::RgbBitmap bitmap(3, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x)
            std::memset(bitmap.pixel(x, y), 10 * x + y, 3);
    }
    return bitmap;
}

TEST(RotatePictureTest, QuarterTurnsMovePixelsEitherWay)
{
    const bq::RgbBitmap source = numbered();
    const bq::RgbBitmap left = bq::RotateBitmap(source, bq::Rotation::Left);
    const bq::RgbBitmap right = bq::RotateBitmap(source, bq::Rotation::Right);
    ASSERT_EQ(left.width(), 2);
    ASSERT_EQ(left.height(), 3);
    ASSERT_EQ(right.width(), 2);
    ASSERT_EQ(right.height(), 3);
    // Worked example: left-turned (0, 0) comes from source (2, 0) with value 20, and right-turned
    // (0, 0) comes from source (0, 1) with value 1.
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 2; ++x) {
            EXPECT_EQ(left.pixel(x, y)[0], 10 * (3 - 1 - y) + x);  // source (W − 1 − y, x)
            EXPECT_EQ(right.pixel(x, y)[0], 10 * y + (2 - 1 - x)); // source (y, H − 1 − x)
        }
    }
    const bq::RgbBitmap back = bq::RotateBitmap(left, bq::Rotation::Right);
    // Bitmap rotation only moves bytes, so turning left then right must give back exactly the same
    // bytes.
    EXPECT_EQ(std::memcmp(back.bits(), source.bits(), size_t(source.byteCount())), 0);
}

TEST(RotatePictureTest, LeftThenRightRestoresTheOrientationOfAFile)
{
    UseHungarianTexts();
    QTemporaryDir dir;
    const QString file = dir.filePath(u"picture.jpg"_s);
    // Quality 95 keeps the quadrant colours close to pure, so the thresholds below still hold
    // after several encodings.
    ASSERT_TRUE(WriteFile(file, EncodeRgb(Quadrants(64, 32), 95)));

    // Both orders run on the same file, so the second pair starts from the file already turned
    // twice.
    for (const auto& [first, second] :
         {std::pair{bq::Rotation::Left, bq::Rotation::Right}, std::pair{bq::Rotation::Right, bq::Rotation::Left}}) {
        ASSERT_TRUE(bq::RotateJpegFile(file, first));
        const QByteArray turned = ReadFile(file);
        const DecodedJpeg once = DecodeRgb(turned);
        ASSERT_EQ(once.width, 32);
        ASSERT_EQ(once.height, 64);
        EXPECT_EQ(QualityOf(turned), 90);
        // Red, at the top left, goes to the bottom left when turned left, the top right when turned right.
        const uchar* red = first == bq::Rotation::Left ? once.at(4, 60) : once.at(28, 4);
        EXPECT_GT(red[0], 240);
        EXPECT_LT(red[1], 15);

        ASSERT_TRUE(bq::RotateJpegFile(file, second));
        const DecodedJpeg restored = DecodeRgb(ReadFile(file));
        ASSERT_EQ(restored.width, 64);
        ASSERT_EQ(restored.height, 32);
        // The reference also goes through one encoding at 95, and the tolerance of 12 covers the
        // extra encodings of the turned file.
        const DecodedJpeg original = DecodeRgb(EncodeRgb(Quadrants(64, 32), 95));
        for (const QPoint p : {QPoint(4, 4), QPoint(60, 4), QPoint(4, 28), QPoint(60, 28)}) {
            for (int channel = 0; channel < 3; ++channel)
                EXPECT_NEAR(restored.at(p.x(), p.y())[channel], original.at(p.x(), p.y())[channel], 12);
        }
    }
}

TEST(RotatePictureTest, FileThatCannotBeDecodedIsLeftAlone)
{
    UseHungarianTexts();
    QTemporaryDir dir;
    const QString file = dir.filePath(u"picture.jpg"_s);
    ASSERT_TRUE(WriteFile(file, "not a picture"));
    const bq::Status status = bq::RotateJpegFile(file, bq::Rotation::Left);
    ASSERT_FALSE(status);
    EXPECT_EQ(status.errorText(), u"Nem megfelelő kép!"_s);
    EXPECT_EQ(ReadFile(file), "not a picture");
}

} // namespace
