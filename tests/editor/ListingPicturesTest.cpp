/*
 * Tests the listing picture routines in three ways. The first covers the slot shifting done when a
 * picture is deleted. The second covers adding picture files into the slots of a real listings
 * row, under a size limit and with colour conversion. The third covers the `listing picture`
 * command-line verbs add, delete, rotate and save. The fixture keeps a temporary work folder and
 * one listing row, and pictures() builds a fresh ListingPictures each time. cli() closes the
 * test's database connection around each program run and reopens it afterwards, and column() then
 * reads the values the program wrote.
 */
#include "editor/pictures/ListingPictures.h"
#include "editor/PictureTestImages.h"
#include "editor/pictures/JpegCodec.h"
#include "editor/pictures/ResizePicture.h"
#include "support/ListingsDatabase.h"
#include "support/ProgramRun.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace picturetest;

namespace {

// Each letter becomes a one-byte picture and '-' becomes an empty slot, so "ab-" gives {"a", "b",
// ""}.
QList<QByteArray> slotsOf(const char* letters)
{
    QList<QByteArray> columns;
    for (const char* c = letters; *c; ++c)
        columns.append(*c == '-' ? QByteArray() : QByteArray(1, *c));
    return columns;
}

TEST(DeleteWithMovingUpTest, LaterPicturesMoveUpToTheFirstGap)
{
    // Slots are numbered from 1. In "ab-de---", deleting slot 1 shifts only the pictures before
    // the first gap, giving "b--de---"; d and e keep their slots. Deleting from an all-empty list
    // changes nothing.
    const struct {
        const char* before;
        int slot;
        const char* after;
    } cases[] = {
        {"abcde---", 2, "acde----"},                              // 2 of 5
        {"abc-----", 3, "ab------"},                              // the last one
        {"abcdefgh", 8, "abcdefg-"},                              // slot 8
        {"abcdefgh", 1, "bcdefgh-"}, {"ab-de---", 1, "b--de---"}, // stops at the first empty slot
        {"a-------", 1, "--------"}, {"--------", 4, "--------"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bq::DeleteWithMovingUp(slotsOf(c.before), c.slot), slotsOf(c.after)) << c.before << " " << c.slot;
}

// The pictures of a listing in a real listings file, through the routines and the command line.
class ListingPicturesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Error texts are then compared against the Hungarian strings below.
        UseHungarianTexts();
        ASSERT_TRUE(db.created);
        id = db.insert({{u"ProductName"_s, u"Komód"_s}});
    }
    bq::ListingPictures pictures() const
    {
        return bq::ListingPictures(db.connection.database(), work.filePath(u"data"_s));
    }
    // Reads the raw bytes of the picture column for the given slot of the fixture's row.
    QByteArray column(int slot) const { return db.value(id, bq::ListingPictures::Column(slot)).toByteArray(); }
    QString file(const QString& name, const QByteArray& bytes) const
    {
        const QString path = work.filePath(name);
        EXPECT_TRUE(WriteFile(path, bytes));
        return path;
    }
    ProgramRun cli(const QStringList& args)
    {
        db.connection.close();
        ProgramRun run = RunCli(work.path(), QStringList{u"--db"_s, db.path, u"listing"_s, u"picture"_s} + args);
        EXPECT_TRUE(db.connection.open(db.path).ok());
        return run;
    }

    QTemporaryDir work;
    ListingsDatabase db;
    qint64 id = 0;
};

TEST_F(ListingPicturesTest, AddsUnderTheLimitAndRefusesWhatIsNoPicture)
{
    // A real picture padded to 120000 bytes, under the limit, is stored byte for byte as given.
    const QByteArray small = PaddedTo(EncodeRgb(PhotoLike(640, 480)), 120000);
    ASSERT_TRUE(pictures().add(id, 1, file(u"small.jpg"_s, small)));
    EXPECT_EQ(column(1), small);

    // At quality 97 the 1600 × 1200 picture is over 300000 bytes, so add must shrink it below
    // PictureSizeLimit and still leave a decodable JPEG.
    const QByteArray large = EncodeRgb(PhotoLike(1600, 1200, 3, 50), 97);
    ASSERT_GT(large.size(), 300000);
    ASSERT_TRUE(pictures().add(id, 2, file(u"large.jpg"_s, large)));
    EXPECT_LE(column(2).size(), bq::PictureSizeLimit);
    EXPECT_TRUE(bq::JpegCodec::Decode(column(2)));

    // Greyscale and CMYK inputs are both stored as colour JPEGs.
    const QByteArray grey = EncodeGrey(400, 300);
    ASSERT_TRUE(pictures().add(id, 3, file(u"grey.jpg"_s, grey)));
    EXPECT_TRUE(bq::JpegCodec::IsColourJpeg(column(3)));
    ASSERT_TRUE(pictures().add(id, 4, file(u"cmyk.jpg"_s, EncodeCmyk(400, 300))));
    EXPECT_TRUE(bq::JpegCodec::IsColourJpeg(column(4)));

    // A failed add reports the Hungarian error text and leaves slot 1 holding the earlier picture.
    const bq::Result<QByteArray> text = pictures().add(id, 1, file(u"notes.jpg"_s, "not a picture"));
    ASSERT_FALSE(text);
    EXPECT_EQ(text.errorText(), u"Nem megfelelő kép!"_s);
    EXPECT_EQ(column(1), small);
    // Slot 9 lies past the last slot and is refused.
    EXPECT_FALSE(pictures().add(id, 9, file(u"again.jpg"_s, small)));
}

TEST_F(ListingPicturesTest, CommandLineAddsDeletesRotatesAndSaves)
{
    const QByteArray wide = EncodeRgb(PhotoLike(300, 200));
    // Each slot gets the same picture padded to 60000 + slot bytes, so a size identifies which
    // original sits where; slot 3 holds 60003.
    for (int slot = 1; slot <= 4; ++slot) {
        const ProgramRun added = cli(
            {QString::number(id), u"add"_s, QString::number(slot), file(u"p.jpg"_s, PaddedTo(wide, 60000 + slot))});
        ASSERT_EQ(added.exitCode, 0) << added.err.toStdString();
    }
    EXPECT_EQ(column(3).size(), 60003);

    // Deleting slot 2 moves 3 to 2 and 4 to 3, and leaves slot 4 empty.
    ProgramRun removed = cli({QString::number(id), u"delete"_s, u"2"_s});
    ASSERT_EQ(removed.exitCode, 0) << removed.err.toStdString();
    EXPECT_EQ(column(2).size(), 60003);
    EXPECT_EQ(column(3).size(), 60004);
    EXPECT_TRUE(column(4).isEmpty());

    // Rotating the 300 × 200 picture left gives 200 × 300.
    ProgramRun rotated = cli({QString::number(id), u"rotate"_s, u"1"_s, u"left"_s});
    ASSERT_EQ(rotated.exitCode, 0) << rotated.err.toStdString();
    const bq::Result<bq::RgbBitmap> turned = bq::JpegCodec::Decode(column(1));
    ASSERT_TRUE(turned);
    EXPECT_EQ(turned->width(), 200);
    EXPECT_EQ(turned->height(), 300);

    // The out folder does not exist yet in the fresh temporary folder, so a successful save must
    // create it.
    const QString saved = work.filePath(u"out/kep.jpg"_s);
    ProgramRun save = cli({QString::number(id), u"save"_s, u"2"_s, saved});
    ASSERT_EQ(save.exitCode, 0) << save.err.toStdString();
    EXPECT_EQ(ReadFile(saved), column(2));

    // Slot 1 keeps the rotated picture's width after the refused add. An empty slot, an unknown
    // direction and slot 9 each give a non-zero exit.
    ProgramRun bad = cli({QString::number(id), u"add"_s, u"1"_s, file(u"bad.jpg"_s, "no picture")});
    EXPECT_NE(bad.exitCode, 0);
    EXPECT_TRUE(bad.err.contains(u"Nem megfelelő kép!"_s)) << bad.err.toStdString();
    EXPECT_EQ(turned->width(), bq::JpegCodec::Decode(column(1))->width());
    EXPECT_NE(cli({QString::number(id), u"save"_s, u"4"_s, saved}).exitCode, 0);
    EXPECT_NE(cli({QString::number(id), u"rotate"_s, u"1"_s, u"up"_s}).exitCode, 0);
    EXPECT_NE(cli({QString::number(id), u"delete"_s, u"9"_s}).exitCode, 0);
}

} // namespace
