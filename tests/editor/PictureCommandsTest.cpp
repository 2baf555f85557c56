/*
 * Runs the program's `picture` command-line verbs size, fit, thumb, width and rotate on JPEG files
 * in a temporary folder. It checks their printed output, exit codes and resulting files. cli runs
 * the program with that folder as its working directory, and path names files inside it. The tests
 * cover a full pass over a large camera-like picture, and refusal when the target is the source
 * itself under another spelling or through a link. They also check that failures print only to
 * standard error with a non-zero exit, and that misuse prints a usage text.
 */
#include "editor/PictureTestImages.h"

#include "support/ProgramRun.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace picturetest;

namespace {

class PictureCommandsTest : public ::testing::Test {
protected:
    ProgramRun cli(const QStringList& args) { return RunCli(dir.path(), args); }
    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
};

TEST_F(PictureCommandsTest, PreparesACameraPicture)
{
    const QString photo = path(u"photo.jpg"_s);
    ASSERT_TRUE(WriteFile(photo, EncodeRgb(PhotoLike(2400, 1800, 7, 40), 95)));
    // The source must be well over the 149000-byte limit that fit has to reach.
    ASSERT_GT(QFileInfo(photo).size(), 3 * 149000);

    ProgramRun size = cli({u"picture"_s, u"size"_s, photo});
    EXPECT_EQ(size.exitCode, 0) << size.err.toStdString();
    EXPECT_EQ(size.out.trimmed(), u"2400 1800"_s);

    // The out folder does not exist yet, so fit must create it.
    const QString fitted = path(u"out/fitted.jpg"_s);
    ProgramRun fit = cli({u"picture"_s, u"fit"_s, photo, fitted});
    EXPECT_EQ(fit.exitCode, 0) << fit.err.toStdString();
    EXPECT_LE(QFileInfo(fitted).size(), 149000);

    // 2400 × 1800 is tall for the limit: 295 × 295 / 1800 × 2 = 96.7, so 97 pixels wide.
    const QString thumbnail = path(u"thumb.jpg"_s);
    ProgramRun thumb = cli({u"picture"_s, u"thumb"_s, photo, thumbnail});
    EXPECT_EQ(thumb.exitCode, 0) << thumb.err.toStdString();
    // 97 × 73 keeps the 4:3 shape: 97 × 1800 / 2400 = 72.75, rounded to 73.
    EXPECT_EQ(cli({u"picture"_s, u"size"_s, thumbnail}).out.trimmed(), u"97 73"_s);
    EXPECT_EQ(cli({u"picture"_s, u"thumb"_s, photo, thumbnail, u"400"_s}).exitCode, 0);
    // With 400 as the limit the same formula gives 400 × 400 / 1800 × 2 = 177.8, so 178 wide and
    // 134 high.
    EXPECT_EQ(cli({u"picture"_s, u"size"_s, thumbnail}).out.trimmed(), u"178 134"_s);

    // width rewrites the photo in place at 800 × 600 and leaves a photo.$$$ file beside it.
    ProgramRun width = cli({u"picture"_s, u"width"_s, photo, u"800"_s});
    EXPECT_EQ(width.exitCode, 0) << width.err.toStdString();
    EXPECT_EQ(cli({u"picture"_s, u"size"_s, photo}).out.trimmed(), u"800 600"_s);
    EXPECT_TRUE(QFileInfo::exists(path(u"photo.$$$"_s)));

    // Rotating left swaps the sides to 600 × 800, and rotating right restores 800 × 600.
    ProgramRun rotate = cli({u"picture"_s, u"rotate"_s, photo, u"left"_s});
    EXPECT_EQ(rotate.exitCode, 0) << rotate.err.toStdString();
    EXPECT_EQ(cli({u"picture"_s, u"size"_s, photo}).out.trimmed(), u"600 800"_s);
    EXPECT_EQ(cli({u"picture"_s, u"rotate"_s, photo, u"right"_s}).exitCode, 0);
    EXPECT_EQ(cli({u"picture"_s, u"size"_s, photo}).out.trimmed(), u"800 600"_s);
}

TEST_F(PictureCommandsTest, SourceAsItsOwnTargetIsRefusedAndKept)
{
    const QString photo = path(u"photo.jpg"_s);
    ASSERT_TRUE(WriteFile(photo, EncodeRgb(PhotoLike(1200, 900, 3, 20), 95)));
    ASSERT_TRUE(QFile::link(photo, path(u"link.jpg"_s)));
    const QByteArray original = ReadFile(photo);
    for (const QString& command : {u"fit"_s, u"thumb"_s}) {
        // The same file spelled plainly, through "./" and through a link must each be refused with
        // the "ugyanaz a fájl" message.
        for (const QString& target : {photo, path(u"./photo.jpg"_s), path(u"link.jpg"_s)}) {
            const ProgramRun run = cli({u"picture"_s, command, photo, target});
            EXPECT_NE(run.exitCode, 0) << command.toStdString() << ' ' << target.toStdString();
            EXPECT_TRUE(run.err.contains(u"ugyanaz a fájl"_s)) << run.err.toStdString();
        }
    }
    // None of the refused runs changed the source.
    EXPECT_EQ(ReadFile(photo), original);
}

TEST_F(PictureCommandsTest, FailuresGoToStandardErrorWithANonZeroExit)
{
    const QString text = path(u"notes.jpg"_s);
    ASSERT_TRUE(WriteFile(text, "not a picture"));
    const QString target = path(u"target.jpg"_s);

    // A text file or a missing file makes every verb fail.
    const QList<QStringList> failing = {
        {u"picture"_s, u"size"_s, text},          {u"picture"_s, u"size"_s, path(u"missing.jpg"_s)},
        {u"picture"_s, u"fit"_s, text, target},   {u"picture"_s, u"width"_s, text, u"100"_s},
        {u"picture"_s, u"thumb"_s, text, target}, {u"picture"_s, u"rotate"_s, text, u"left"_s},
    };
    for (const QStringList& args : failing) {
        const ProgramRun run = cli(args);
        EXPECT_NE(run.exitCode, 0) << args.join(u' ').toStdString();
        // A failed run prints nothing to standard output, only its message to standard error.
        EXPECT_TRUE(run.out.isEmpty()) << args.join(u' ').toStdString();
        EXPECT_FALSE(run.err.trimmed().isEmpty()) << args.join(u' ').toStdString();
    }
    EXPECT_EQ(cli({u"picture"_s, u"size"_s, text}).err.trimmed(), u"Nem megfelelő kép!"_s);
    // No target file is created and the text file is left unchanged.
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_EQ(ReadFile(text), "not a picture");

    // A missing target, a non-numeric or zero width, a negative thumbnail limit and an unknown
    // direction are misuse, and each prints the usage text.
    const QList<QStringList> misused = {
        {u"picture"_s, u"fit"_s, text},
        {u"picture"_s, u"width"_s, text, u"wide"_s},
        {u"picture"_s, u"width"_s, text, u"0"_s},
        {u"picture"_s, u"thumb"_s, text, target, u"-3"_s},
        {u"picture"_s, u"rotate"_s, text, u"up"_s},
    };
    for (const QStringList& args : misused) {
        const ProgramRun run = cli(args);
        EXPECT_NE(run.exitCode, 0) << args.join(u' ').toStdString();
        EXPECT_TRUE(run.err.startsWith(u"Használat:"_s)) << run.err.toStdString();
    }
}

} // namespace
