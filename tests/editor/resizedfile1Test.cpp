/*
 * Tests the thumbnail routines. ThumbnailWidth picks a width from a picture size and a width
 * limit. resizedfile1 scales an RgbBitmap, writes the JPEG to the given path and returns its
 * bytes, and resizedfile does the same starting from JPEG bytes. A picture that needs no resize is
 * written at quality 100 and a resized one at 75. Undecodable bytes fail without creating the
 * file.
 */
#include "editor/pictures/resizedfile1.h"
#include "editor/PictureTestImages.h"
#include "editor/pictures/ReadJpegSize.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace picturetest;

namespace {

class ThumbnailTest : public ::testing::Test {
protected:
    void SetUp() override { UseHungarianTexts(); }

    QTemporaryDir dir;
    QString thumbnail = dir.filePath(u"seged.jpg"_s);
};

TEST_F(ThumbnailTest, WidthFollowsTheLimitAndTheTallPictureRule)
{
    // The expected widths are limit² × 2 / height, rounded half up and at least 1, but never above
    // the limit or the picture's own width. For example, 300 × 1180 at 295 gives 87025 × 2 / 1180
    // = 147.5, which becomes 148.
    const struct {
        QSize size;
        int limit;
        int width;
    } cases[] = {
        {{1000, 500}, 295, 295},  // 295 × 295 / 500 × 2 = 348.1 is above the limit
        {{2000, 1500}, 295, 116}, // 116.03
        {{250, 200}, 295, 250},   // not resized
        {{295, 295}, 295, 295},   // 590
        {{300, 1180}, 295, 148},  // 147.5 rounds up
        {{800, 600}, 300, 300},   // the preview's limit: 300
        {{100, 40000}, 10, 1},    // 0.005, at least one pixel
    };
    for (const auto& c : cases)
        EXPECT_EQ(bq::ThumbnailWidth(c.size, c.limit), c.width) << c.size.width() << "x" << c.size.height();
}

TEST_F(ThumbnailTest, WritesTheThumbnailFile)
{
    // The heights scale with the width: 500 × 295 / 1000 = 147.5 becomes 148, and 1500 × 116 /
    // 2000 = 87.
    const struct {
        QSize size;
        QSize thumbnail;
        int quality;
    } cases[] = {
        {{1000, 500}, {295, 148}, 75},
        {{2000, 1500}, {116, 87}, 75},
        {{250, 200}, {250, 200}, 100},
    };
    for (const auto& c : cases) {
        const bq::Result<QByteArray> jpeg
            = bq::resizedfile1(thumbnail, bq::ThumbnailWidthLimit, PhotoLike(c.size.width(), c.size.height()));
        ASSERT_TRUE(jpeg) << jpeg.errorText().toStdString();
        EXPECT_EQ(ReadFile(thumbnail), *jpeg);
        EXPECT_EQ(*bq::ReadJpegSize(thumbnail), c.thumbnail);
        EXPECT_EQ(QualityOf(*jpeg), c.quality);
    }
    // Only the thumbnail exists afterwards, with no temporary file beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"seged.jpg"_s});
}

TEST_F(ThumbnailTest, FromJpegBytesAndFailures)
{
    const bq::Result<QByteArray> made = bq::resizedfile(thumbnail, 300, EncodeRgb(PhotoLike(640, 480)));
    ASSERT_TRUE(made);
    // 640 × 480 at limit 300: 300² × 2 / 480 = 375 is above the limit, so the width is 300 and the
    // height is 480 × 300 / 640 = 225.
    EXPECT_EQ(*bq::ReadJpegSize(thumbnail), QSize(300, 225));

    const bq::Result<QByteArray> bad = bq::resizedfile(dir.filePath(u"other.jpg"_s), 300, QByteArray("no picture"));
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.errorText(), u"Nem megfelelő kép!"_s);
    // A failure must not create the output file.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(u"other.jpg"_s)));
}

} // namespace
