/*
 * Tests ResizeJpegToWidth, which works in place on seged.jpg. For a narrower width it rescales,
 * rounds the new height to the nearest pixel with at least one, and writes at quality 75. It also
 * keeps the earlier bytes as seged.$$$ unless that file already exists. A width at or above the
 * picture's own leaves the file unchanged with no copy made. An undecodable file or a width of 0
 * fails without touching anything.
 */
#include "editor/pictures/ResizeJpegToWidth.h"
#include "editor/PictureTestImages.h"
#include "editor/pictures/ReadJpegSize.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace picturetest;

namespace {

class ResizeJpegToWidthTest : public ::testing::Test {
protected:
    void SetUp() override { UseHungarianTexts(); }

    QTemporaryDir dir;
    // Both paths are built from dir, which is declared earlier and so is constructed before these
    // initialisers run.
    QString file = dir.filePath(u"seged.jpg"_s);
    QString previous = dir.filePath(u"seged.$$$"_s);
};

TEST_F(ResizeJpegToWidthTest, NarrowerWidthKeepsProportionsRoundedAndThePreviousFile)
{
    // The new height is height × newWidth / width, rounded half up and at least 1. For example,
    // 1000 × 500 at width 295 gives 147.5, which becomes 148.
    const struct {
        int width, height, newWidth, newHeight;
    } cases[] = {
        {800, 533, 300, 200},  // 199.875
        {1000, 500, 295, 148}, // 147.5 rounds up
        {1000, 498, 295, 147}, // 146.91
        {640, 3, 10, 1},       // 0.05, at least one pixel
    };
    for (const auto& c : cases) {
        // Each case must start without the previous copy; otherwise the copy from the case before
        // would be kept, and the last check would compare old bytes.
        QFile::remove(previous);
        const QByteArray original = EncodeRgb(PhotoLike(c.width, c.height));
        ASSERT_TRUE(WriteFile(file, original));

        ASSERT_TRUE(bq::ResizeJpegToWidth(file, c.newWidth));
        const QByteArray resized = ReadFile(file);
        EXPECT_EQ(*bq::ReadJpegSize(QByteArrayView(resized)), QSize(c.newWidth, c.newHeight)) << c.width;
        // The output is always quality 75, whatever quality the original was encoded at.
        EXPECT_EQ(QualityOf(resized), 75);
        EXPECT_EQ(ReadFile(previous), original);
    }
}

TEST_F(ResizeJpegToWidthTest, PictureNotWiderIsLeftAlone)
{
    const QByteArray original = EncodeRgb(PhotoLike(300, 200));
    ASSERT_TRUE(WriteFile(file, original));
    // A width equal to the picture's 300 also counts as nothing to do. The file must stay
    // byte-identical, not be encoded again.
    for (const int width : {300, 301, 5000}) {
        ASSERT_TRUE(bq::ResizeImage(file, width));
        EXPECT_EQ(ReadFile(file), original);
    }
    // When nothing changes, no previous copy is made.
    EXPECT_FALSE(QFileInfo::exists(previous));
}

TEST_F(ResizeJpegToWidthTest, AnExistingPreviousFileStaysAsItIs)
{
    ASSERT_TRUE(WriteFile(previous, "an older copy"));
    ASSERT_TRUE(WriteFile(file, EncodeRgb(PhotoLike(400, 300))));
    ASSERT_TRUE(bq::ResizeJpegToWidth(file, 200));
    EXPECT_EQ(bq::ReadJpegSize(file)->width(), 200);
    // An existing previous copy is not replaced by the file being resized.
    EXPECT_EQ(ReadFile(previous), "an older copy");
}

TEST_F(ResizeJpegToWidthTest, FileThatCannotBeDecodedIsLeftAlone)
{
    const QByteArray good = EncodeRgb(PhotoLike(400, 300));
    // Plain text and a file cut in half both fail to decode. Each must leave the file as written
    // and create no previous copy.
    for (const QByteArray& bad : {QByteArray("plain text"), good.left(good.size() / 2)}) {
        ASSERT_TRUE(WriteFile(file, bad));
        EXPECT_FALSE(bq::ResizeJpegToWidth(file, 100));
        EXPECT_EQ(ReadFile(file), bad);
        EXPECT_FALSE(QFileInfo::exists(previous));
    }
    ASSERT_TRUE(WriteFile(file, good));
    // A width of 0 is refused even for a good picture, and the file stays unchanged.
    EXPECT_FALSE(bq::ResizeJpegToWidth(file, 0));
    EXPECT_EQ(ReadFile(file), good);
}

} // namespace
