/*
 * Exercises SettingsFile, a key=value file written with CR LF line ends in a single-byte code
 * page. It covers missing keys, last-line-wins lookup, writes that move a key to the top,
 * digit-only numbers, and errors that leave an unreadable or blocked file untouched. Each test
 * gets a fresh temporary folder through the fixture.
 */
#include "core/SettingsFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

class SettingsFileTest : public ::testing::Test {
protected:
    // Gives an empty array when the file cannot be opened, so a missing file and an empty one
    // compare alike.
    QByteArray fileBytes() const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void writeBytes(const QByteArray& bytes) const
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Declaration order matters: path is built from dir and settings from path, so these three
    // members must stay in this order.
    QTemporaryDir dir;
    QString path = dir.filePath(u"defaults.ini"_s);
    bq::SettingsFile settings{path};
};

TEST_F(SettingsFileTest, MissingFileReadsEmptyAndWriteCreatesItOwnerOnly)
{
    EXPECT_EQ(settings.ReadSetting(u"GUI"_s), QString());
    EXPECT_TRUE(settings.WriteSetting(u"GUI"_s, u"7"_s).ok());
    // Writing one key to a missing file creates it holding just that line, ended by CR LF.
    EXPECT_EQ(fileBytes(), "GUI=7\r\n");
    const QFileDevice::Permissions permissions = QFile::permissions(path);
    EXPECT_TRUE(permissions.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_FALSE(
        permissions
        & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther));
}

TEST_F(SettingsFileTest, LastLineWinsAndWriteDropsEveryLineOfTheKeyPuttingItFirst)
{
    writeBytes("GUI=1\r\nGOC=0\r\nGUI=30\r\nGUIX=5\r\ngui=9\r\n");
    // Lookup is exact and case-sensitive: the later GUI line wins over the first, while gui and
    // GUIX are separate keys.
    EXPECT_EQ(settings.ReadSetting(u"GUI"_s), u"30"_s);
    EXPECT_EQ(settings.ReadSetting(u"gui"_s), u"9"_s);
    EXPECT_EQ(settings.ReadSetting(u"GUIX"_s), u"5"_s);

    EXPECT_TRUE(settings.WriteSetting(u"GUI"_s, u"7"_s).ok());
    // Both GUI lines are dropped and the new one goes first; the other lines keep their order.
    EXPECT_EQ(fileBytes(), "GUI=7\r\nGOC=0\r\nGUIX=5\r\ngui=9\r\n");
}

TEST_F(SettingsFileTest, ValueIsEverythingAfterTheFirstEqualsSign)
{
    EXPECT_TRUE(settings.WriteSetting(u"GDD"_s, u"a=b=c"_s).ok());
    EXPECT_EQ(settings.ReadSetting(u"GDD"_s), u"a=b=c"_s);
}

TEST_F(SettingsFileTest, NumbersAreDigitsOnly)
{
    // Anything but plain ASCII digits gives the default 0: an empty value, a letter after the
    // digit, a minus sign, a leading space, or an empty file.
    const struct {
        QByteArray line;
        int expected;
    } cases[] = {
        {"GUI=7\r\n", 7}, {"GUI=7x\r\n", 0}, {"GUI=\r\n", 0}, {"GUI=-1\r\n", 0}, {"GUI= 7\r\n", 0}, {"", 0},
    };
    for (const auto& c : cases) {
        writeBytes(c.line);
        EXPECT_EQ(settings.ReadNumber(u"GUI"_s, 0), c.expected) << c.line.constData();
    }
}

TEST_F(SettingsFileTest, RewriteKeepsOtherLinesInOrderBetweenFirstAndLast)
{
    writeBytes("A=1\r\nFEAT=old\r\nB=2\r\nUSR=x\r\n");
    // The first list names keys whose lines are dropped; the second list goes before the remaining
    // lines and the third after them. So A and B stay in order between USR=me and FEAT=new.
    EXPECT_TRUE(settings.Rewrite({u"FEAT"_s, u"USR"_s}, {u"USR=me"_s}, {u"FEAT=new"_s}).ok());
    EXPECT_EQ(fileBytes(), "USR=me\r\nA=1\r\nB=2\r\nFEAT=new\r\n");
}

TEST_F(SettingsFileTest, HungarianTextIsStoredInTheCentralEuropeanCodePage)
{
    EXPECT_TRUE(settings.WriteSetting(u"NAME"_s, u"Árvíztűrő"_s).ok());
    // The stored bytes are single-byte code page values rather than UTF-8, and they read back as
    // the same text.
    EXPECT_EQ(fileBytes(), QByteArray("NAME=\xC1rv\xEDzt\xFBr\xF5\r\n"));
    EXPECT_EQ(settings.ReadSetting(u"NAME"_s), u"Árvíztűrő"_s);
}

TEST_F(SettingsFileTest, LoneCarriageReturnsEndLinesToo)
{
    // A line may end in CR, CR LF or LF, and the last line needs no ending at all.
    writeBytes("A=1\rB=2\r\nC=3\nD=4\r");
    EXPECT_EQ(settings.ReadSetting(u"A"_s), u"1"_s);
    EXPECT_EQ(settings.ReadSetting(u"B"_s), u"2"_s);
    EXPECT_EQ(settings.ReadSetting(u"D"_s), u"4"_s);
    EXPECT_TRUE(settings.WriteSetting(u"C"_s, u"9"_s).ok());
    // The rewrite puts C first and ends every line with CR LF, whatever ending it had before.
    EXPECT_EQ(fileBytes(), "C=9\r\nA=1\r\nB=2\r\nD=4\r\n");
}

TEST_F(SettingsFileTest, FileThatCannotBeReadIsAnErrorAndIsNotWrittenOver)
{
    writeBytes("GDD=a\r\nGSD=b\r\n");
    if (geteuid() == 0)
        GTEST_SKIP() << "the owner's missing read permission does not stop root";
    // Write-only for the owner: the file exists but cannot be read.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
    EXPECT_FALSE(settings.readValue(u"GDD"_s).ok());
    // A write has to read the other keys first. Since it cannot, it fails instead of replacing the
    // file with GUI alone.
    const bq::Status written = settings.WriteSetting(u"GUI"_s, u"7"_s);
    EXPECT_FALSE(written.ok());
    EXPECT_TRUE(written.errorText().contains(u"nem olvasható"_s)) << written.errorText().toStdString();
    // Read permission is restored first so that fileBytes can show the content is unchanged.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_EQ(fileBytes(), "GDD=a\r\nGSD=b\r\n");
}

TEST_F(SettingsFileTest, FailedWriteIsAnError)
{
    // A folder in the way of the file (unreadable), and a file in the way of its folder.
    ASSERT_TRUE(QDir(dir.path()).mkpath(u"defaults.ini"_s));
    EXPECT_FALSE(settings.readValue(u"GUI"_s).ok());
    EXPECT_FALSE(settings.WriteSetting(u"GUI"_s, u"7"_s).ok());

    // The parent path plain is made an ordinary file below, so the folder for this settings file
    // cannot be created.
    bq::SettingsFile inFile(dir.filePath(u"plain/defaults.ini"_s));
    QFile blocker(dir.filePath(u"plain"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const bq::Status written = inFile.WriteSetting(u"GUI"_s, u"7"_s);
    EXPECT_FALSE(written.ok());
    EXPECT_TRUE(written.errorText().contains(u"nem írható"_s)) << written.errorText().toStdString();
}

} // namespace
