/*
 * Tests a listing's description against a real marketplace simulator process. It covers writing
 * the work file and normalizing the stored text, and the online HTML check that stores the cleaned
 * text. It also covers the command-line listing description command, which prints, sets from a
 * Windows-1250 file and checks. One simulator serves the whole suite, and each test gets its own
 * temporary directory and listings database.
 */
#include "editor/description/ListingDescription.h"
#include "core/MessageTable.h"
#include "editor/description/DescriptionText.h"
#include "service/MarlioServerPort.h"
#include "support/ListingsDatabase.h"
#include "support/MarlioSimProcess.h"
#include "support/ProgramRun.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// A listing's description through the work file and the marketplace's check of a real
// marlio-sim, and the same through brontalqor-cli listing description.
class ListingDescriptionTest : public ::testing::Test {
protected:
    // Starts one simulator for all tests of the suite; if it does not start, its printed output
    // goes into the failure message.
    static void SetUpTestSuite()
    {
        bq::FillMessageTable(bq::Messages(), u"hu"_s, u"http://127.0.0.1:8765"_s);
        s_sim = new MarlioSimProcess;
        ASSERT_TRUE(s_sim->start()) << s_sim->lastOutput().toStdString();
    }
    static void TearDownTestSuite()
    {
        // s_sim is reset after the delete so it never points at a freed object.
        delete s_sim;
        s_sim = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(db.created); }

    // Builds a fresh ListingDescription for each use, over the test's database and with its work
    // file at data/seged.htm under the temporary directory.
    bq::ListingDescription description() const
    {
        return bq::ListingDescription(db.connection.database(), work.filePath(u"data/seged.htm"_s));
    }
    QString stored(qint64 id) const { return db.value(id, u"ProductDesc"_s).toString(); }
    // Reads the work file as raw bytes; a missing file gives empty bytes.
    QByteArray workFile() const
    {
        QFile file(work.filePath(u"data/seged.htm"_s));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Closes the test's connection while the command-line program runs on the same database file
    // and reopens it after, so stored() then reads what the command wrote.
    ProgramRun cli(const QStringList& args)
    {
        db.connection.close();
        ProgramRun run = RunCli(work.path(), QStringList{u"--db"_s, db.path} + args);
        EXPECT_TRUE(db.connection.open(db.path).ok());
        return run;
    }

    // Shared by every test of the suite and set up and torn down once.
    static inline MarlioSimProcess* s_sim = nullptr;
    QTemporaryDir work;
    ListingsDatabase db;
};

TEST_F(ListingDescriptionTest, WorkFileHoldsTheWrappedTextAndTheRowItsStoredForm)
{
    const qint64 plain = db.insert({{u"ProductDesc"_s, u"Őszi abc €"_s}});
    // The second argument is used only when the row has no description, as in the empty case
    // below.
    ASSERT_TRUE(description().writeWorkFile(plain, u"unused"_s));
    const QString wrapped = bq::WrapDescription(u"Őszi abc €"_s);
    EXPECT_EQ(workFile(), bq::WorkFileBytes(wrapped));
    // Writing the work file also stores the wrapped form back into the row.
    EXPECT_EQ(stored(plain), wrapped);
    EXPECT_EQ(workFile().count("<meta http-equiv"), 1);

    // Written again, the wrapped text gets no second head line.
    ASSERT_TRUE(description().writeWorkFile(plain, QString()));
    EXPECT_EQ(stored(plain), wrapped);
    EXPECT_EQ(workFile().count("<meta http-equiv"), 1);

    const qint64 edited = db.insert({{u"ProductDesc"_s, u"<HTML><HEAD></HEAD><BODY>a<BR>b</BODY></HTML>"_s}});
    ASSERT_TRUE(description().writeWorkFile(edited, QString()));
    // A row already holding a page is stored as its body in lower-case XHTML form.
    EXPECT_EQ(stored(edited), u"a<br />b"_s);

    const qint64 empty = db.insert({{u"ProductName"_s, u"x"_s}});
    ASSERT_TRUE(description().writeWorkFile(empty, u"a sablon leírása"_s));
    EXPECT_EQ(stored(empty), bq::WrapDescription(u"a sablon leírása"_s));

    // A row that does not exist fails.
    EXPECT_FALSE(description().writeWorkFile(9999, QString()));
}

TEST_F(ListingDescriptionTest, OnlineCheckStoresTheCleanedTextAndTellsAChange)
{
    auto port = bq::MarlioServerPort::ForEditor(s_sim->config());
    const struct {
        const char* name;
        QString sent;
        QString kept;
        bool changed;
    } cases[] = {
        {"unchanged", u"<p>Szép, régi darab.</p>"_s, u"<p>Szép, régi darab.</p>"_s, false},
        {"wrapped", bq::WrapDescription(u"abc"_s), bq::WrapDescription(u"abc"_s), false},
        {"script", u"<p>a</p><script>alert(1)</script>"_s, u"<p>a</p>"_s, true},
        {"event attribute", u"<p onclick=\"x()\">a</p>"_s, u"<p>a</p>"_s, true},
    };
    for (const auto& c : cases) {
        const qint64 id = db.insert({{u"ProductDesc"_s, c.sent}});
        const bq::Result<bq::OnlineCheckOutcome> checked = description().checkOnline(*port, id);
        ASSERT_TRUE(checked) << c.name << ": " << checked.errorText().toStdString();
        // Every case must succeed and clean; changed is true only where a script or an event
        // attribute was removed.
        EXPECT_TRUE(checked->cleaned) << c.name;
        EXPECT_EQ(checked->changed, c.changed) << c.name;
        EXPECT_EQ(stored(id), c.kept) << c.name;
    }

    const qint64 id = db.insert({{u"ProductDesc"_s, u"<b onload=\"x\">a</b>"_s}});
    // With a fault injected into the simulator's HTML check, checkOnline fails and the stored text
    // is left as it was; the faults are then cleared so later tests see a working service.
    ASSERT_TRUE(s_sim->injectFaults(u"checkhtml:fault:1"_s));
    EXPECT_FALSE(description().checkOnline(*port, id));
    EXPECT_EQ(stored(id), u"<b onload=\"x\">a</b>"_s);
    ASSERT_TRUE(s_sim->clearFaults());
}

TEST_F(ListingDescriptionTest, CommandLinePrintsStoresAndChecksTheDescription)
{
    const qint64 id = db.insert({{u"ProductDesc"_s, u"<p>régi</p>"_s}});
    const QString idText = QString::number(id);
    ProgramRun shown = cli({u"listing"_s, u"description"_s, idText});
    EXPECT_EQ(shown.exitCode, 0) << shown.err.toStdString();
    // The stored description is printed followed by a newline.
    EXPECT_EQ(shown.out, u"<p>régi</p>\n"_s);

    // A Windows-1250 file is read as such.
    const QString file = work.filePath(u"leiras.htm"_s);
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // In Windows-1250 the bytes 0xF5, 0xE9 and 0xF6 are ő, é and ö, and the CR LF is kept as
        // read.
        out.write("<p>T\xF5ke \xE9s <i onmouseover=\"x\">k\xF6rte</i></p>\r\n");
    }
    ProgramRun set = cli({u"listing"_s, u"description"_s, idText, u"--set"_s, file});
    EXPECT_EQ(set.exitCode, 0) << set.err.toStdString();
    const QString fromFile = u"<p>Tőke és <i onmouseover=\"x\">körte</i></p>\r\n"_s;
    // --set stores the file's text as it is, event attribute included; removing it is left to
    // --check.
    EXPECT_EQ(stored(id), fromFile);

    // Login options pointing the command at the simulator with its demo account.
    const QStringList login{u"--service"_s, s_sim->baseUrl(), u"--user"_s, u"demo"_s, u"--password"_s, u"demo"_s};
    ProgramRun checked = cli(login + QStringList{u"listing"_s, u"description"_s, idText, u"--check"_s});
    EXPECT_EQ(checked.exitCode, 0) << checked.err.toStdString();
    EXPECT_TRUE(checked.out.contains(u"Módosítva lett a HTML dokumentum"_s)) << checked.out.toStdString();
    // The check removed the event attribute and kept the text and line end.
    EXPECT_EQ(stored(id), u"<p>Tőke és <i>körte</i></p>\r\n"_s);

    ProgramRun again = cli(login + QStringList{u"listing"_s, u"description"_s, idText, u"--check"_s});
    EXPECT_EQ(again.exitCode, 0) << again.err.toStdString();
    // A second check finds nothing to clean and prints no change message.
    EXPECT_FALSE(again.out.contains(u"Módosítva"_s)) << again.out.toStdString();

    // A non-numeric id and a missing file both give a non-zero exit code, and the failed --set
    // leaves the stored text alone.
    EXPECT_NE(cli({u"listing"_s, u"description"_s, u"x"_s}).exitCode, 0);
    EXPECT_NE(cli({u"listing"_s, u"description"_s, idText, u"--set"_s, work.filePath(u"nincs.htm"_s)}).exitCode, 0);
    EXPECT_EQ(stored(id), u"<p>Tőke és <i>körte</i></p>\r\n"_s);
}

} // namespace
