/*
 * Tests ReadJpegSize on pictures encoded in the test. The fixture writes the given bytes to a
 * temporary file and reads the size back by path, and some checks use the byte-view overload
 * directly. The cases cover baseline and progressive frame headers, and a camera-style file whose
 * embedded preview frame comes first. They also cover broken inputs, which must all fail with one
 * Hungarian error text, and files where only the headers decide the size.
 */
#include "editor/pictures/ReadJpegSize.h"
#include "editor/PictureTestImages.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace picturetest;

namespace {

class ReadJpegSizeTest : public ::testing::Test {
protected:
    // Error texts are compared in Hungarian, so the message table is switched before each test.
    void SetUp() override { UseHungarianTexts(); }

    // Every call overwrites the same picture.jpg. A failed write is only reported, not fatal, so
    // the size is read anyway.
    bq::Result<QSize> sizeOfFile(const QByteArray& bytes)
    {
        const QString path = dir.filePath(u"picture.jpg"_s);
        EXPECT_TRUE(WriteFile(path, bytes));
        return bq::ReadJpegSize(path);
    }

    // Removed together with its files when the fixture is destroyed, so the tests leave nothing on
    // disk.
    QTemporaryDir dir;
};

TEST_F(ReadJpegSizeTest, ReadsTheFrameHeaderOfPlainAndProgressiveFiles)
{
    const bq::RgbBitmap picture = PhotoLike(123, 45);
    // 123 × 45 is not a multiple of any JPEG block size, so the check only passes if the size
    // comes from the header exactly.
    const bq::Result<QSize> plain = sizeOfFile(EncodeRgb(picture));
    ASSERT_TRUE(plain) << plain.errorText().toStdString();
    EXPECT_EQ(*plain, QSize(123, 45));

    // A progressive file has its frame header under 0xC2.
    const QByteArray progressive = EncodeProgressive(picture, 80);
    ASSERT_FALSE(progressive.isEmpty());
    // Proves the encoder really made a progressive file, so the check below exercises that marker
    // and not a baseline one.
    ASSERT_TRUE(progressive.contains("\xFF\xC2"));
    EXPECT_EQ(*bq::ReadJpegSize(QByteArrayView(progressive)), QSize(123, 45));
}

TEST_F(ReadJpegSizeTest, PassesOverTheFrameOfAnEmbeddedPreviewPicture)
{
    const QByteArray main = EncodeRgb(PhotoLike(640, 480));
    const QByteArray preview = EncodeRgb(PhotoLike(160, 120, 2));
    // A reader that took the first frame header it met would report 160 × 120 here. Expecting 640
    // × 480 shows the preview's frame is passed over.
    const QByteArray camera = WithEmbeddedPreview(main, preview);
    // The preview's frame header comes first in the file.
    ASSERT_LT(camera.indexOf("\xFF\xC0"), camera.indexOf("\xFF\xC0", camera.indexOf("\xFF\xC0") + 1));

    const bq::Result<QSize> size = sizeOfFile(camera);
    ASSERT_TRUE(size) << size.errorText().toStdString();
    EXPECT_EQ(*size, QSize(640, 480));
}

TEST_F(ReadJpegSizeTest, BrokenFilesFail)
{
    const QByteArray good = EncodeRgb(PhotoLike(64, 32));
    // Marker offsets in the good file, used to cut or splice it at exactly those points.
    const qsizetype scanAt = good.indexOf("\xFF\xDA");
    const qsizetype frameAt = good.indexOf("\xFF\xC0");
    // Worked case: "frame header cut off" keeps FF C0, the two length bytes and one more byte, so
    // the height and width are missing. "No frame header" removes only the two marker bytes and
    // leaves the rest of that segment in place.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"text", QByteArray("GIF89a this is not a JPEG at all, not even close")},
        {"wrong first marker", QByteArray("\xFF\xD9") + good.mid(2)},
        {"first marker only", QByteArray("\xFF\xD8")},
        {"ends before the start of scan", good.left(scanAt)},
        {"no frame header", good.left(frameAt) + good.mid(frameAt + 2)},
        {"frame header cut off", good.left(frameAt + 5)},
    };
    for (const auto& broken : cases) {
        const bq::Result<QSize> size = sizeOfFile(broken.bytes);
        // Every kind of breakage must give the same general error text, none a more specific one.
        ASSERT_FALSE(size) << broken.name;
        EXPECT_EQ(size.errorText(), u"Nem megfelelő kép!"_s) << broken.name;
    }
    // A missing file fails as well; its text is not checked.
    EXPECT_FALSE(bq::ReadJpegSize(dir.filePath(u"missing.jpg"_s)));
}

TEST_F(ReadJpegSizeTest, TruncatedPictureDataStillHasItsSize)
{
    // Only the headers are read: a file cut inside the picture data still tells its size.
    const QByteArray good = EncodeRgb(PhotoLike(300, 200));
    // Half the file still holds every header before the scan data, so the size comes out whole.
    EXPECT_EQ(*sizeOfFile(good.left(good.size() / 2)), QSize(300, 200));
    // The declared 60000 × 50000 is returned as it stands, although the data inside is only 300 ×
    // 200.
    EXPECT_EQ(*sizeOfFile(WithDeclaredSize(good, 60000, 50000)), QSize(60000, 50000));
}

} // namespace
