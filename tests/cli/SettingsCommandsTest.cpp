// brontalqor-cli settings get and set on the settings file of a base folder.
#include "support/ProgramRun.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Each test gets a fresh temporary base folder that is removed with the fixture, so settings
// written by one test never reach another.
class SettingsCommandsTest : public ::testing::Test {
protected:
    // Runs the CLI with this fixture's folder as its base; the returned ProgramRun gives the exit
    // code, standard output and standard error checked below.
    ProgramRun cli(const QStringList& args) { return RunCli(base.path(), args); }
    QString settingsPath() const { return base.filePath(u"MarlioQor/data/defaults.ini"_s); }

    QTemporaryDir base;
};

// Forty set commands run at the same time on one settings file, and none of their keys or the
// earlier FIRST key may be lost.
TEST_F(SettingsCommandsTest, FortyWritersAtOnceKeepEveryKey)
{
    // This set runs alone first, so the settings file already exists before the concurrent writers
    // start.
    ASSERT_EQ(cli({u"settings"_s, u"set"_s, u"FIRST"_s, u"0"_s}).exitCode, 0);
    std::vector<std::unique_ptr<QProcess>> writers;
    // The processes start without waiting for one another, so their writes overlap; writer i
    // stores key K<i> with value i, for example K7=7.
    for (int i = 0; i < 40; ++i) {
        auto writer = std::make_unique<QProcess>();
        writer->start(QString::fromUtf8(BQ_CLI_PATH),
                      {u"--base"_s, base.path(), u"settings"_s, u"set"_s, u"K%1"_s.arg(i), QString::number(i)});
        writers.push_back(std::move(writer));
    }
    for (const auto& writer : writers) {
        // The writers already run side by side, so waiting on them in turn still ends when the
        // slowest one finishes, with up to 120000 ms allowed for each.
        ASSERT_TRUE(writer->waitForFinished(120000));
        EXPECT_EQ(writer->exitCode(), 0) << writer->readAllStandardError().toStdString();
    }
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(cli({u"settings"_s, u"get"_s, u"K%1"_s.arg(i)}).out, QString::number(i) + u'\n') << i;
    EXPECT_EQ(cli({u"settings"_s, u"get"_s, u"FIRST"_s}).out, u"0\n"_s);
}

TEST_F(SettingsCommandsTest, SettingsFileThatCannotBeReadIsLeftAsItIs)
{
    // A folder where the file should be cannot be read by anybody, root included.
    ASSERT_TRUE(QDir().mkpath(settingsPath()));
    // With a directory at the file's path, set must fail with the unreadable-file message, get
    // must fail, and the directory must be left in place.
    const ProgramRun set = cli({u"settings"_s, u"set"_s, u"GUI"_s, u"7"_s});
    EXPECT_NE(set.exitCode, 0);
    EXPECT_TRUE(set.err.contains(u"nem olvasható"_s)) << set.err.toStdString();
    EXPECT_NE(cli({u"settings"_s, u"get"_s, u"GUI"_s}).exitCode, 0);
    EXPECT_TRUE(QFileInfo(settingsPath()).isDir());
}

TEST_F(SettingsCommandsTest, PasswordDigestIsShownOnlyWhenAskedFor)
{
    const QString digest = u"0123456789abcdef0123456789abcdef"_s;
    ASSERT_EQ(cli({u"settings"_s, u"set"_s, u"PS"_s, digest}).exitCode, 0);
    // A plain get prints a marker text in place of the stored value; only --show-secret prints the
    // digest itself.
    const ProgramRun hidden = cli({u"settings"_s, u"get"_s, u"PS"_s});
    EXPECT_EQ(hidden.exitCode, 0);
    EXPECT_FALSE(hidden.out.contains(digest));
    EXPECT_TRUE(hidden.out.contains(u"rejtett"_s)) << hidden.out.toStdString();
    EXPECT_EQ(cli({u"settings"_s, u"get"_s, u"PS"_s, u"--show-secret"_s}).out, digest + u'\n');
}

} // namespace
