/*
 * Tests the JPEG codec. Bad input is refused with the editor's Hungarian text, and greyscale and
 * CMYK pictures decode to three-byte RGB. Only RGB colour JPEGs count as colour. Encoding clamps
 * the quality to 1..100 and keeps solid areas close through a round trip.
 */
#include "editor/pictures/JpegCodec.h"
#include "editor/PictureTestImages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using namespace Qt::StringLiterals;
using namespace picturetest;

namespace {

class JpegCodecTest : public ::testing::Test {
protected:
    // Error texts are compared in Hungarian, so each test loads those texts first.
    void SetUp() override { UseHungarianTexts(); }
};

TEST_F(JpegCodecTest, UnusablePicturesAreRefusedWithTheEditorsText)
{
    const QByteArray good = EncodeRgb(PhotoLike(400, 300));
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"not a JPEG", QByteArray(5000, 'a')},
        {"truncated", good.left(good.size() / 2)},
        {"header only", good.left(good.indexOf("\xFF\xDA"))},
        {"huge declared size", WithDeclaredSize(good, 60000, 50000)},
    };
    for (const auto& bad : cases) {
        const bq::Result<bq::RgbBitmap> picture = bq::JpegCodec::Decode(bad.bytes);
        ASSERT_FALSE(picture) << bad.name;
        EXPECT_EQ(picture.errorText(), u"Nem megfelelő kép!"_s) << bad.name;
    }
}

TEST_F(JpegCodecTest, GreyscaleAndCmykPicturesAreDecodedToRgb)
{
    const bq::Result<bq::RgbBitmap> grey = bq::JpegCodec::Decode(EncodeGrey(40, 30));
    ASSERT_TRUE(grey);
    EXPECT_EQ(grey->width(), 40);
    EXPECT_EQ(grey->height(), 30);
    // Pixel (20, 10): at three bytes a pixel, column 20 starts at byte 60 of the row.
    const uchar* pixel = grey->scanLine(10) + 3 * 20;
    EXPECT_EQ(pixel[0], pixel[1]);
    EXPECT_EQ(pixel[1], pixel[2]);

    // Inks in Adobe's inverted form: 255 is no ink, so (255, 255, 255, 255) is white and a black
    // value of 0 is black whatever the other inks.
    std::vector<uchar> inks(size_t(32) * 16 * 4, 255);
    // Blacks out the first half of the 32×16×4 ink bytes, that is 256 pixels or rows 0..7, so row
    // 2 is checked as black and row 13 as white.
    for (size_t i = 0; i < inks.size() / 2; i += 4)
        inks[i + 3] = 0;
    const bq::Result<bq::RgbBitmap> cmyk
        = bq::JpegCodec::Decode(EncodePixels(inks.data(), 32, 16, TJPF_CMYK, TJSAMP_444, 95));
    ASSERT_TRUE(cmyk);
    EXPECT_EQ(cmyk->width(), 32);
    EXPECT_EQ(cmyk->height(), 16);
    for (int c = 0; c < 3; ++c) {
        EXPECT_LE(cmyk->scanLine(2)[3 * 5 + c], 8) << c;
        EXPECT_GE(cmyk->scanLine(13)[3 * 5 + c], 247) << c;
    }

    EXPECT_TRUE(bq::JpegCodec::IsColourJpeg(EncodeRgb(PhotoLike(40, 30))));
    EXPECT_FALSE(bq::JpegCodec::IsColourJpeg(EncodeGrey(40, 30)));
    EXPECT_FALSE(bq::JpegCodec::IsColourJpeg(EncodeCmyk(40, 30)));
    EXPECT_FALSE(bq::JpegCodec::IsColourJpeg(QByteArray("no picture")));
}

TEST_F(JpegCodecTest, EncodesAtTheQualityLimitedToOneToHundred)
{
    const bq::RgbBitmap picture = Quadrants(64, 48);
    // Quality 0 and -5 rise to 1 and 150 falls to 100, as read back from the encoded bytes.
    for (const auto& [asked, used] : {std::pair{93, 93}, {75, 75}, {0, 1}, {-5, 1}, {150, 100}}) {
        const bq::Result<QByteArray> jpeg = bq::JpegCodec::Encode(picture, asked);
        ASSERT_TRUE(jpeg);
        EXPECT_EQ(QualityOf(*jpeg), used) << asked;
    }

    const DecodedJpeg back = DecodeRgb(*bq::JpegCodec::Encode(picture, 90));
    ASSERT_EQ(back.width, 64);
    ASSERT_EQ(back.height, 48);
    // Solid quadrants survive the round trip nearly unchanged away from the edges.
    EXPECT_NEAR(back.at(5, 5)[0], 255, 3);
    EXPECT_NEAR(back.at(60, 5)[1], 255, 3);
    EXPECT_NEAR(back.at(5, 44)[2], 255, 3);
}

} // namespace
