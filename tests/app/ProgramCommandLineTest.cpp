/*
 * Starts the desktop and command-line programs as separate processes and checks their help,
 * version and exit codes. The desktop runs get no display settings, so --help, --version and an
 * unknown option must all end before any window would be needed.
 */
#include "support/ProgramRun.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// The desktop program started as a script starts it, on a machine without a display.
ProgramRun runWithoutDisplay(const QStringList& arguments)
{
    // The environment is copied and thinned rather than emptied, so everything else the program
    // needs from it stays.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"DISPLAY"_s);
    environment.remove(u"WAYLAND_DISPLAY"_s);
    // With no display variables and no platform choice, a run that needed a window could not get
    // one.
    environment.remove(u"QT_QPA_PLATFORM"_s);
    return RunProgram(QString::fromUtf8(BQ_APP_PATH), arguments, environment);
}

TEST(ProgramCommandLineTest, HelpAndVersionWorkWithoutADisplayAndInHungarian)
{
    const ProgramRun help = runWithoutDisplay({u"--help"_s});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains(u"--base <MAPPA>"_s)) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains(u"A piactér szolgáltatásának címe."_s));
    const ProgramRun version = runWithoutDisplay({u"--version"_s});
    EXPECT_EQ(version.exitCode, 0);
    // trimmed() drops the line break after the version text.
    EXPECT_EQ(version.out.trimmed(), u"brontalqor 3.5.6"_s);
}

TEST(ProgramCommandLineTest, TheCommandLineProgramsHelpIsHungarian)
{
    QTemporaryDir base;
    const ProgramRun help = RunCli(base.path(), {u"--help"_s});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith(u"Használat: brontalqor-cli"_s)) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains(u"Parancsok:"_s));
    // The spacing is compared exactly, so the column alignment of the command list is part of the
    // test.
    EXPECT_TRUE(help.out.contains(u"listing show ID             minden oszlop"_s));
}

TEST(ProgramCommandLineTest, AnUnknownOptionEndsWithAnError)
{
    // An unknown option must give exit code 2, not success.
    EXPECT_EQ(runWithoutDisplay({u"--nincs-ilyen"_s}).exitCode, 2);
}

} // namespace
