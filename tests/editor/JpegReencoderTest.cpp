/*
 * Tests that the row-by-row JPEG steps give exactly the bytes or pixels of whole-picture decoding
 * and encoding with JpegCodec. It covers the row encoder and the row decoder over several
 * subsamplings and over progressive and greyscale input. It also covers JpegReencoder's reencode
 * and resize steps across reused buffers. Damaged input must fail with the editor's text, leave
 * the output buffer as it was, and not disturb later work.
 */
#include "editor/pictures/JpegReencoder.h"
#include "editor/PictureTestImages.h"
#include "editor/pictures/JpegCodec.h"
#include "editor/pictures/JpegRowDecoder.h"
#include "editor/pictures/JpegRowEncoder.h"
#include "editor/pictures/PictureQuality.h"
#include "editor/pictures/ScaleBitmapBilinear.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>

using namespace Qt::StringLiterals;
using namespace picturetest;

namespace {

// The steps as whole-picture operations of JpegCodec, the reference the row-by-row steps (which
// decode on a second thread while they encode) must match byte for byte.
QByteArray reencodedWhole(const QByteArray& jpeg, int quality)
{
    // Dereferences both results, so it is meant only for inputs that decode.
    return *bq::JpegCodec::Encode(*bq::JpegCodec::Decode(jpeg), quality);
}

// Scales to the given width with the proportional height and encodes at the quality for resized
// pictures; this is the reference for resizeToWidth.
QByteArray resizedWhole(const QByteArray& jpeg, int width)
{
    const bq::RgbBitmap picture = *bq::JpegCodec::Decode(jpeg);
    bq::RgbBitmap scaled(width, bq::ProportionalHeight(picture.width(), picture.height(), width));
    bq::ScaleBitmapBilinear(picture, scaled);
    return *bq::JpegCodec::Encode(scaled, bq::ResizedPictureQuality);
}

// Equal dimensions first, then the same bytes over the whole pixel buffer.
bool samePixels(const bq::RgbBitmap& a, const bq::RgbBitmap& b)
{
    return a.width() == b.width() && a.height() == b.height()
        && std::memcmp(a.bits(), b.bits(), size_t(a.byteCount())) == 0;
}

class JpegReencoderTest : public ::testing::Test {
protected:
    void SetUp() override { UseHungarianTexts(); }
};

TEST_F(JpegReencoderTest, RowEncoderWritesTheBytesOfTheWholePictureEncoder)
{
    // Qualities on both sides of the accurate DCT's threshold (96), sizes that leave partial
    // blocks and chroma pairs, and one buffer reused across pictures.
    QByteArray out;
    const std::pair<int, int> sizes[] = {{1, 1}, {17, 9}, {33, 65}, {640, 480}};
    for (const auto& [width, height] : sizes) {
        const bq::RgbBitmap picture = PhotoLike(width, height, std::uint32_t(width));
        for (const int quality : {1, 30, 75, 95, 96, 100}) {
            bq::JpegRowEncoder encoder;
            ASSERT_TRUE(encoder.start(width, height, quality, out));
            // encodeRows takes the row to reach, which on the last chunk passes the height; for
            // height 9 the calls ask for 7 and then 14.
            for (int row = 0; row < height; row += 7)
                ASSERT_TRUE(encoder.encodeRows(picture, row + 7));
            ASSERT_TRUE(encoder.finish());
            EXPECT_EQ(out, *bq::JpegCodec::Encode(picture, quality)) << width << "x" << height << " q" << quality;
        }
    }
}

TEST_F(JpegReencoderTest, RowDecoderGivesThePixelsOfTheWholePictureDecoder)
{
    const bq::RgbBitmap photo = PhotoLike(203, 151, 5);
    const struct {
        const char* name;
        QByteArray jpeg;
    } cases[] = {
        {"4:2:0", EncodeRgb(photo, 90, TJSAMP_420)}, {"4:2:2", EncodeRgb(photo, 90, TJSAMP_422)},
        {"4:4:4", EncodeRgb(photo, 90, TJSAMP_444)}, {"progressive", EncodeProgressive(photo, 80)},
        {"greyscale", EncodeGrey(99, 41)},
    };
    for (const auto& example : cases) {
        bq::JpegRowDecoder decoder;
        ASSERT_TRUE(decoder.readHeader(example.jpeg)) << example.name;
        bq::RgbBitmap picture(decoder.width(), decoder.height());
        // nextRow counts the rows decoded so far, and each call asks for 16 more until the height
        // is reached.
        while (decoder.nextRow() < decoder.height())
            ASSERT_TRUE(decoder.decodeRows(picture, 16)) << example.name;
        EXPECT_TRUE(decoder.finish()) << example.name;
        EXPECT_TRUE(samePixels(picture, *bq::JpegCodec::Decode(example.jpeg))) << example.name;
    }

    const QByteArray whole = EncodeRgb(photo);
    bq::JpegRowDecoder cut;
    // The header lies at the front, so half a file still reads its header; decoding the rows is
    // what fails.
    ASSERT_TRUE(cut.readHeader(whole.left(whole.size() / 2)));
    bq::RgbBitmap picture(cut.width(), cut.height());
    EXPECT_FALSE(cut.decodeRows(picture, cut.height()));
}

TEST_F(JpegReencoderTest, StepsGiveTheBytesOfDecodingAndEncodingWhole)
{
    // The size limit's ÷1.3 steps and a thumbnail-like step on a camera-like picture, the same
    // on greyscale and CMYK pictures (decoded whole), with the buffers reused between steps.
    bq::JpegReencoder steps;
    const QByteArray photo = EncodeRgb(PhotoLike(1200, 900, 3), 92);
    QByteArray out;
    // reencode gives the picture's width, 1200 here.
    const bq::Result<int> reencoded = steps.reencode(photo, 65, out);
    ASSERT_TRUE(reencoded);
    EXPECT_EQ(*reencoded, 1200);
    EXPECT_EQ(out, reencodedWhole(photo, 65));
    QByteArray jpeg = out;
    // Each step takes the previous output and divides its width by about 1.3 (1200 → 923 → 710 →
    // 546), then goes to 295 and down to a single pixel.
    for (const int width : {923, 710, 546, 295, 1}) {
        const bq::Result<bool> resized = steps.resizeToWidth(jpeg, width, out);
        ASSERT_TRUE(resized && *resized) << width;
        EXPECT_EQ(out, resizedWhole(jpeg, width)) << width;
        jpeg = out;
    }
    // Greyscale and CMYK input goes through the same steps and must match the whole-picture
    // reference too.
    for (const QByteArray& other : {EncodeGrey(300, 200), EncodeCmyk(300, 200)}) {
        ASSERT_TRUE(steps.reencode(other, 100, out));
        EXPECT_EQ(out, reencodedWhole(other, 100));
        const bq::Result<bool> resized = steps.resizeToWidth(other, 231, out);
        ASSERT_TRUE(resized && *resized);
        EXPECT_EQ(out, resizedWhole(other, 231));
    }
}

TEST_F(JpegReencoderTest, DamagedPicturesAreRefusedAndLeaveTheOutputAlone)
{
    const QByteArray photo = EncodeRgb(PhotoLike(640, 480, 9), 92);
    bq::JpegReencoder steps;
    const QByteArray kept = "kept";
    // Half a file, a file missing its last two bytes (the end-of-image marker), and no JPEG at
    // all.
    for (const QByteArray& bad : {photo.left(photo.size() / 2), photo.left(photo.size() - 2), QByteArray("no jpeg")}) {
        QByteArray out = kept;
        const bq::Result<int> reencoded = steps.reencode(bad, 75, out);
        ASSERT_FALSE(reencoded);
        EXPECT_EQ(reencoded.errorText(), u"Nem megfelelő kép!"_s);
        const bq::Result<bool> resized = steps.resizeToWidth(bad, 300, out);
        ASSERT_FALSE(resized);
        EXPECT_EQ(resized.errorText(), u"Nem megfelelő kép!"_s);
        // Asking for a width above the picture's on damaged input also fails; only the failure and
        // the untouched output are checked.
        const bq::Result<bool> wider = steps.resizeToWidth(bad, 5000, out);
        EXPECT_FALSE(wider);
        EXPECT_EQ(out, kept);
    }
    // A good picture after the failures decodes as ever.
    QByteArray out;
    // The same reencoder object after three failed inputs.
    ASSERT_TRUE(steps.resizeToWidth(photo, 300, out));
    EXPECT_EQ(out, resizedWhole(photo, 300));
}

} // namespace
