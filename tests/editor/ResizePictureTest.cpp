/*
 * Tests ResizePicture, which brings a chosen picture under PictureSizeLimit in a target file,
 * together with SizeLimitQuality, which picks the quality from the source's byte size. A source
 * within the limit is copied byte for byte. A larger one is encoded again at that quality and,
 * while still too large, narrowed by width × 10 / 13 steps. One test rebuilds these steps with
 * SetJPGCompression and ResizeJpegToWidth and expects identical bytes. Failures must keep the
 * source and target as they were and leave no extra files.
 */
#include "editor/pictures/ResizePicture.h"
#include "editor/PictureTestImages.h"
#include "editor/pictures/JpegCodec.h"
#include "editor/pictures/ReadJpegSize.h"
#include "editor/pictures/ResizeJpegToWidth.h"
#include "editor/pictures/SetJPGCompression.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace picturetest;

namespace {

class ResizePictureTest : public ::testing::Test {
protected:
    void SetUp() override { UseHungarianTexts(); }

    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    QString source = path(u"chosen.jpg"_s);
    QString target = path(u"seged5.jpg"_s);
};

TEST_F(ResizePictureTest, QualityComesFromTheSizeAndIsAtLeast65)
{
    // The expected values match 100 × 149000 / size with the fraction dropped, then raised to at
    // least 65. For example, 200000 gives 74.5, which becomes 74; 149001 gives 99.9993, which
    // becomes 99; and 229231 falls just under 65.
    const struct {
        qint64 size;
        int quality;
    } cases[] = {
        {160000, 93},               // 93.125
        {300000, 65},               // 49.67, raised
        {500000, 65},               // 29.8, raised
        {149001, 99}, {200000, 74}, // 74.5
        {229230, 65},               // exactly 65.0002
        {229231, 65},               // 64.9999, raised
    };
    for (const auto& c : cases)
        EXPECT_EQ(bq::SizeLimitQuality(c.size), c.quality) << c.size;
}

TEST_F(ResizePictureTest, PictureWithinTheLimitIsCopiedByteForByte)
{
    // A file of exactly 149000 bytes is still copied, so the limit is inclusive. PaddedTo grows
    // the encoded picture to exactly the given size.
    for (const qsizetype size : {qsizetype(120000), qsizetype(149000)}) {
        const QByteArray chosen = PaddedTo(EncodeRgb(PhotoLike(320, 240)), size);
        ASSERT_EQ(chosen.size(), size);
        ASSERT_TRUE(WriteFile(source, chosen));
        // The target already holds other bytes, so the check shows it is replaced completely.
        ASSERT_TRUE(WriteFile(target, "an earlier picture"));

        ASSERT_TRUE(bq::ResizePicture(source, target));
        EXPECT_EQ(ReadFile(target), chosen) << size;
    }
}

TEST_F(ResizePictureTest, LargerPictureIsEncodedAgainAtTheComputedQuality)
{
    // Small pictures padded to the size: the new encoding is far under the limit at once.
    for (const auto& [size, quality] : {std::pair{160000, 93}, {300000, 65}, {500000, 65}}) {
        ASSERT_TRUE(WriteFile(source, PaddedTo(EncodeRgb(PhotoLike(300, 200)), size)));
        ASSERT_TRUE(bq::ResizePicture(source, target));
        const QByteArray fitted = ReadFile(target);
        EXPECT_LE(fitted.size(), bq::PictureSizeLimit);
        // The quality follows the padded byte size, not the content. A 160000-byte file gets 93
        // even though the picture inside is small.
        EXPECT_EQ(QualityOf(fitted), quality) << size;
        EXPECT_EQ(*bq::ReadJpegSize(QByteArrayView(fitted)), QSize(300, 200));
    }
}

TEST_F(ResizePictureTest, TooLargeAtTheQualityShrinksTheWidthBy13PerStep)
{
    // Quality 95 and noise 60 make the source big enough that encoding it again at the computed
    // quality still exceeds the limit.
    const QByteArray chosen = EncodeRgb(PhotoLike(1600, 1200, 3, 60), 95);
    ASSERT_TRUE(WriteFile(source, chosen));
    ASSERT_TRUE(bq::ResizePicture(source, target));
    const QByteArray fitted = ReadFile(target);

    // The same steps taken one by one with the file routines: encode at the quality, then
    // width / 1.3 (whole part) until the file fits.
    const QString stepFile = path(u"steps.jpg"_s);
    ASSERT_TRUE(bq::SetJPGCompression(bq::SizeLimitQuality(chosen.size()), source, stepFile));
    ASSERT_GT(QFileInfo(stepFile).size(), bq::PictureSizeLimit);
    QList<int> widths;
    // Integer steps on the already narrowed file: 1600 × 10 / 13 = 1230 (from 1230.77), then 946,
    // then 727.
    for (int width = 1600; QFileInfo(stepFile).size() > bq::PictureSizeLimit;) {
        width = width * 10 / 13;
        widths.append(width);
        ASSERT_TRUE(bq::ResizeJpegToWidth(stepFile, width));
    }
    // At least two steps are required, so the narrowing is exercised beyond its first round.
    ASSERT_GE(widths.size(), 2);
    EXPECT_EQ(widths.mid(0, 3), (QList<int>{1230, 946, 727}));

    EXPECT_LE(fitted.size(), bq::PictureSizeLimit);
    // ResizePicture's result must equal the manual chain byte for byte, so it has to take the same
    // steps with the same encoder settings.
    EXPECT_EQ(fitted, ReadFile(stepFile));
    EXPECT_EQ(bq::ReadJpegSize(QByteArrayView(fitted))->width(), widths.last());
    // After narrowing, the quality is 75, which is what ResizeJpegToWidth writes, not the computed
    // quality.
    EXPECT_EQ(QualityOf(fitted), 75);
}

TEST_F(ResizePictureTest, SourceMayBeTheTarget)
{
    ASSERT_TRUE(WriteFile(source, PaddedTo(EncodeRgb(PhotoLike(300, 200)), 200000)));
    // The same path is both source and target. 200000 bytes gives 74.5, which becomes quality 74.
    ASSERT_TRUE(bq::ResizePicture(source, source));
    EXPECT_LE(QFileInfo(source).size(), bq::PictureSizeLimit);
    EXPECT_EQ(QualityOf(ReadFile(source)), 74);

    const QByteArray small = ReadFile(source);
    // The second run finds the file within the limit and copies it onto itself without change.
    ASSERT_TRUE(bq::ResizePicture(source, source));
    EXPECT_EQ(ReadFile(source), small);
}

TEST_F(ResizePictureTest, PictureThatCannotFitBeforeOnePixelStopsWithAnError)
{
    // One pixel wide and as tall as a JPEG can be, full of noise: even at quality 65 it stays
    // above the limit, and no narrower width exists.
    const QByteArray chosen = EncodeRgb(PhotoLike(1, 65500, 5, 127), 100, TJSAMP_444);
    ASSERT_GT(chosen.size(), bq::PictureSizeLimit);
    ASSERT_TRUE(WriteFile(source, chosen));
    ASSERT_TRUE(WriteFile(target, "an earlier picture"));

    const bq::Status status = bq::ResizePicture(source, target);
    ASSERT_FALSE(status);
    EXPECT_EQ(status.errorText(), u"A képet nem sikerült 149000 bájt alá csökkenteni!"_s);
    // A picture that cannot be fitted leaves the target as it was.
    EXPECT_EQ(ReadFile(target), "an earlier picture");
}

TEST_F(ResizePictureTest, BadPicturesLeaveSourceAndTargetAsTheyWere)
{
    const QByteArray large = EncodeRgb(PhotoLike(900, 700, 4, 60), 98);
    // More than twice the limit, so even the copy with 20000 bytes cut off is over the limit and
    // takes the encoding path, not the byte copy.
    ASSERT_GT(large.size(), 2 * bq::PictureSizeLimit);
    // Inputs of both sizes fail, including 13 bytes of text, so every source is checked as a
    // picture before any copying happens.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"small text", QByteArray("not a picture")},
        {"large text", QByteArray(400000, 'z')},
        {"truncated small", EncodeRgb(PhotoLike(200, 100)).chopped(500)},
        {"truncated large", large.left(large.size() - 20000)},
        {"huge declared size", WithDeclaredSize(EncodeRgb(PhotoLike(64, 64)), 65000, 65000)},
    };
    for (const auto& bad : cases) {
        ASSERT_TRUE(WriteFile(source, bad.bytes));
        ASSERT_TRUE(WriteFile(target, "an earlier picture"));

        const bq::Status status = bq::ResizePicture(source, target);
        ASSERT_FALSE(status) << bad.name;
        EXPECT_EQ(status.errorText(), u"Nem megfelelő kép!"_s) << bad.name;
        EXPECT_EQ(ReadFile(source), bad.bytes) << bad.name;
        EXPECT_EQ(ReadFile(target), "an earlier picture") << bad.name;
        // Only the source and target remain afterwards, with no temporary file or previous copy
        // left behind.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2) << bad.name;
    }

    // A missing source fails as well; its text is not checked.
    const bq::Status missing = bq::ResizePicture(path(u"missing.jpg"_s), target);
    EXPECT_FALSE(missing);
    EXPECT_EQ(ReadFile(target), "an earlier picture");
}

// Greyscale and CMYK pictures leave as colour baseline JPEGs, small or large.
TEST_F(ResizePictureTest, GreyscaleAndCmykPicturesBecomeColourPictures)
{
    // In the small cases too the output must be a colour baseline JPEG, so a non-colour input is
    // not simply copied through.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"small greyscale", EncodeGrey(300, 200)},
        {"large greyscale", EncodeGrey(1400, 1000)},
        {"small CMYK", EncodeCmyk(300, 200)},
        {"wide CMYK", EncodeCmyk(1600, 1200)},
    };
    for (const auto& picture : cases) {
        ASSERT_TRUE(WriteFile(source, picture.bytes));
        ASSERT_TRUE(bq::ResizePicture(source, target)) << picture.name;
        const QByteArray fitted = ReadFile(target);
        EXPECT_LE(fitted.size(), bq::PictureSizeLimit) << picture.name;
        EXPECT_TRUE(bq::JpegCodec::IsColourJpeg(fitted)) << picture.name;
        EXPECT_EQ(fitted.indexOf("\xFF\xC2"), -1) << picture.name; // no progressive frame
        EXPECT_GT(DecodeRgb(fitted).width, 0) << picture.name;
        // The source is only read, even when it is not the target.
        EXPECT_EQ(ReadFile(source), picture.bytes) << picture.name;
    }
}

} // namespace
