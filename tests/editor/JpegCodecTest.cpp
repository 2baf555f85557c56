#include "editor/pictures/JpegCodec.h"
#include "editor/PictureTestImages.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Qt::StringLiterals;
using namespace picturetest;

namespace {

class JpegCodecTest : public ::testing::Test {
protected:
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
        {"CMYK", EncodeCmyk(64, 64)},
        {"huge declared size", WithDeclaredSize(good, 60000, 50000)},
    };
    for (const auto& bad : cases) {
        const bq::Result<bq::RgbBitmap> picture = bq::JpegCodec::Decode(bad.bytes);
        ASSERT_FALSE(picture) << bad.name;
        EXPECT_EQ(picture.errorText(), u"Nem megfelelő kép!"_s) << bad.name;
    }
}

TEST_F(JpegCodecTest, GreyscalePicturesAreRefusedAsNotAListingPicture)
{
    const bq::Result<bq::RgbBitmap> picture = bq::JpegCodec::Decode(EncodeGrey(40, 30));
    ASSERT_FALSE(picture);
    EXPECT_EQ(picture.errorText(), bq::JpegCodec::InvalidPicture().text);
}

TEST_F(JpegCodecTest, EncodesAtTheQualityLimitedToOneToHundred)
{
    const bq::RgbBitmap picture = Quadrants(64, 48);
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
