/*
 * Runs the fees and upload commands as separate CLI processes against a simulator started for each
 * test. SetUp starts the simulator, adds two uploadable listings, closes the connection so the CLI
 * can open the file, and records demo's last product id. sent() then returns only the listings the
 * test itself sent. global builds the service and database options, with or without the demo
 * login, and cli puts them in front of each command. state reads a listing's Uploaded column and
 * then closes the connection again, so later CLI runs can open the file.
 */
#include "core/MessageTable.h"
#include "support/ListingsDatabase.h"
#include "support/MarlioSimProcess.h"
#include "support/ProgramRun.h"
#include "support/UploadableListings.h"
#include "upload/UploadTexts.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {

// brontalqor-cli fees and upload against a sim of their own, the program run as a script runs it.
class UploadCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        bq::FillMessageTable(bq::Messages(), u"hu"_s, u"http://127.0.0.1:8765"_s);
        ASSERT_TRUE(db.created);
        ASSERT_TRUE(sim.start()) << sim.lastOutput().toStdString();
        UploadableListings listings(db, sim);
        vase = listings.add(u"Váza"_s);
        bowl = listings.add(u"Tál"_s);
        db.connection.close();
        // Product ids up to this one were on the simulator before the test, so listingsAfter
        // ignores them.
        seeded = sim.lastProductId(u"demo"_s);
    }

    // The listings the test sent to the marketplace.
    QList<MarlioSimProcess::Listing> sent() const { return sim.listingsAfter(u"demo"_s, seeded); }

    QStringList global(bool withLogin) const
    {
        QStringList args{u"--service"_s, sim.baseUrl(), u"--db"_s, db.path};
        if (withLogin)
            args += {u"--user"_s, u"demo"_s, u"--password"_s, u"demo"_s};
        return args;
    }
    ProgramRun cli(const QStringList& args, bool withLogin = true)
    {
        return RunCli(base.path(), global(withLogin) + args);
    }
    QString state(qint64 id)
    {
        // Opens the file only when it is closed, and always closes it after the read.
        if (!db.connection.isOpen()) {
            EXPECT_TRUE(db.connection.open(db.path).ok());
        }
        const QString value = db.value(id, u"Uploaded"_s).toString();
        db.connection.close();
        return value;
    }

    QTemporaryDir base;
    ListingsDatabase db;
    MarlioSimProcess sim;
    // Filled by SetUp with the ids of the two listings added there.
    qint64 vase = 0;
    qint64 bowl = 0;
    int seeded = 0;
};

TEST_F(UploadCommandsTest, FeesUseTheUserFeatureOnlyWhenLoggedIn)
{
    // Without a login the fee for the one listing is 20 and the total is 20.
    const ProgramRun anonymous = cli({u"fees"_s, u"--ids"_s, QString::number(vase)}, false);
    EXPECT_EQ(anonymous.exitCode, 0) << anonymous.err.toStdString();
    EXPECT_TRUE(anonymous.out.startsWith(u"1 aukcióból\n\n0db Félkövér (Marlio) - 0 Ft.\n"_s))
        << anonymous.out.toStdString();
    EXPECT_TRUE(anonymous.out.contains(u"\n1db Feltöltési díj - 20 Ft.\nÖsszesen: 20 Ft.\n"_s))
        << anonymous.out.toStdString();

    // demo has feature bit 2: a 21-day listing pays the flat fee.
    const ProgramRun demo = cli({u"fees"_s});
    EXPECT_EQ(demo.exitCode, 0) << demo.err.toStdString();
    EXPECT_TRUE(demo.out.startsWith(u"2 aukcióból\n"_s)) << demo.out.toStdString();
    EXPECT_TRUE(demo.out.contains(u"\n2db Feltöltési díj - 6 Ft.\n"_s)) << demo.out.toStdString();
}

TEST_F(UploadCommandsTest, UploadSendsOnlyWithYes)
{
    // Without --yes the command shows the totals, names --yes on standard error, exits with code 1
    // and sends nothing.
    const ProgramRun asked = cli({u"upload"_s});
    EXPECT_EQ(asked.exitCode, 1);
    EXPECT_TRUE(asked.out.contains(u"Összesen: "_s));
    EXPECT_TRUE(asked.err.contains(u"--yes"_s));
    EXPECT_TRUE(sent().isEmpty());

    const ProgramRun uploaded = cli({u"upload"_s, u"--stagger"_s, u"5"_s, u"--yes"_s});
    EXPECT_EQ(uploaded.exitCode, 0) << uploaded.err.toStdString();
    const QList<MarlioSimProcess::Listing> onSim = sent();
    ASSERT_EQ(onSim.size(), 2);
    // In title order: "Tál" before "Váza".
    EXPECT_TRUE(uploaded.out.contains(u"1. sorban - A termék sikeresen feltöltésre került. termékkód: "_s
                                      + QString::number(onSim.at(0).productId) + u'\n'))
        << uploaded.out.toStdString();
    // The first listing sent is bowl, and both listings end with Uploaded "a".
    EXPECT_EQ(onSim.at(0).sellerId, bowl);
    EXPECT_EQ(state(vase), u"a"_s);
    EXPECT_EQ(state(bowl), u"a"_s);

    // A stagger of 7 is refused with exit code 1, while 5 was accepted above.
    EXPECT_EQ(cli({u"upload"_s, u"--stagger"_s, u"7"_s, u"--yes"_s}).exitCode, 1) << "not a stagger choice";
}

TEST_F(UploadCommandsTest, AProgramKilledMidCallDoesNotSendTheListingAgainUnasked)
{
    // The simulator carries out the upload and then holds its answer back for 60000 ms, so the CLI
    // never learns the outcome.
    ASSERT_TRUE(sim.injectFaults(u"doupload:delay-after=60000"_s));
    QProcess running;
    running.start(QString::fromUtf8(BQ_CLI_PATH),
                  QStringList{u"--base"_s, base.path()} + global(true)
                      + QStringList{u"upload"_s, u"--ids"_s, QString::number(vase), u"--yes"_s});
    ASSERT_TRUE(running.waitForStarted());
    // The marketplace has carried the call out and holds back its answer: the program is killed.
    QElapsedTimer waited;
    waited.start();
    // Polls every 100 ms, for up to 60 s, until the simulator has recorded the listing, and only
    // then kills the CLI.
    while (sent().isEmpty() && waited.elapsed() < 60000)
        QThread::msleep(100);
    ASSERT_EQ(sent().size(), 1) << running.readAllStandardError().toStdString();
    running.kill();
    running.waitForFinished();
    // Later runs get normal answers again.
    ASSERT_TRUE(sim.clearFaults());

    // Which row number the skipped listing has is not fixed, so either row 1 or row 2 is accepted.
    const ProgramRun next = cli({u"upload"_s, u"--yes"_s});
    EXPECT_TRUE(next.out.contains(u"1. sorban - "_s + bq::UploadTexts::skippedUnknownOutcome() + u'\n')
                || next.out.contains(u"2. sorban - "_s + bq::UploadTexts::skippedUnknownOutcome() + u'\n'))
        << next.out.toStdString();
    EXPECT_EQ(sent().size(), 2) << "only the other listing was sent";
    // The listing whose outcome is unknown is marked "c" and left unsent, while bowl is sent and
    // marked "a".
    EXPECT_EQ(state(vase), u"c"_s);
    EXPECT_EQ(state(bowl), u"a"_s);

    // With --resend-unknown vase is sent a second time, making three sends in all, and is marked
    // "a".
    const ProgramRun resent = cli({u"upload"_s, u"--resend-unknown"_s, u"--yes"_s});
    EXPECT_EQ(resent.exitCode, 0) << resent.out.toStdString() << resent.err.toStdString();
    EXPECT_EQ(sent().size(), 3);
    EXPECT_EQ(state(vase), u"a"_s);
}

} // namespace
