// brontalqor-cli call: one operation against a real marlio-sim, answer printed.
#include "support/SimTestSuite.h"

#include <QProcess>
#include <QTemporaryDir>

#include "support/ProgramRun.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// brontalqor-cli on a fresh base folder.
ProgramRun RunCliOnFreshBase(const QStringList& arguments)
{
    // The temporary folder is removed when this function returns, so each run starts on an empty
    // base that does not outlive it.
    QTemporaryDir base;
    return RunCli(base.path(), arguments);
}

// Adds nothing to SimTestSuite. It exists to give these tests the shared simulator, s_sim.
class CallCommandTest : public SimTestSuite {
protected:
};

TEST_F(CallCommandTest, PrintsEveryOutParameterWithRecordsIndented)
{
    const ProgramRun run
        = RunCliOnFreshBase({u"--service"_s, s_sim->baseUrl(), u"call"_s, u"getversions"_s, u"ifmodifiedsince=0"_s});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The output starts with the return code and text, then the data fields, indented two spaces.
    EXPECT_TRUE(run.out.startsWith(u"returncode=1\nreturntext=OK\ndata:\n"_s)) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(u"\n  qor_version=27\n"_s)) << run.out.toStdString();
}

TEST_F(CallCommandTest, NumbersArrayElementsAndFillsCredentialsFromTheGlobalOptions)
{
    const ProgramRun run = RunCliOnFreshBase({u"--service"_s, s_sim->baseUrl(), u"--user"_s, u"demo"_s, u"--password"_s,
                                              u"demo"_s, u"call"_s, u"getdeliverytemplates"_s});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Arrays are printed with their element count and one-based indices, and each level of nesting
    // is indented two more spaces.
    EXPECT_TRUE(run.out.contains(u"results: 3 elem\n  [1]\n    delivery_template_id=501\n"_s)) << run.out.toStdString();
    // The record's nested list is indented under its record in the same way.
    EXPECT_TRUE(run.out.contains(u"\n    list: 3 elem\n      [1]\n        id="_s)) << run.out.toStdString();
}

TEST_F(CallCommandTest, FailureIsPrintedAndEndsNonZero)
{
    struct Case {
        QStringList arguments;
        const char* error;
    };
    // The cases are an unknown operation, a non-integer parameter value, an unknown parameter name
    // and an address where nothing listens.
    const Case cases[] = {
        {{u"call"_s, u"getnothing"_s}, "Ismeretlen művelet: getnothing"},
        {{u"call"_s, u"getversions"_s, u"ifmodifiedsince=tegnap"_s}, "egész szám"},
        {{u"call"_s, u"getversions"_s, u"since=0"_s}, "Ismeretlen paraméter"},
        {{u"--service"_s, u"http://127.0.0.1:1"_s, u"call"_s, u"getversions"_s}, "Nem sikerült kapcsolódni"},
    };
    for (const Case& c : cases) {
        QStringList arguments = c.arguments;
        // Cases without their own --service option are pointed at the simulator, so only the last
        // case fails to connect.
        if (!arguments.contains(u"--service"_s))
            arguments = QStringList{u"--service"_s, s_sim->baseUrl()} + arguments;
        const ProgramRun run = RunCliOnFreshBase(arguments);
        EXPECT_NE(run.exitCode, 0) << c.error;
        // Errors go to standard error, and the check is for part of the message text.
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.error))) << run.err.toStdString();
    }
}

} // namespace
