/*
 * Runs the command-line program's listing new, set and show commands against a fresh listings
 * file, with reference data and delivery templates fetched from a simulated service once for the
 * whole suite. Every run shares one base directory, so those downloaded files are seen by every
 * test, while each test gets its own listings file. Tests compare error output with the message
 * table filled in Hungarian, and reopen the file afterwards to prove that refused input stored
 * nothing.
 */
#include "core/MessageTable.h"
#include "support/ListingsDatabase.h"
#include "support/MarlioSimProcess.h"

#include "support/ProgramRun.h"

#include <gtest/gtest.h>

#include <QProcess>

using namespace Qt::StringLiterals;

namespace {

// brontalqor-cli listing new, set and show on a real listings file, with the reference data and
// the delivery templates downloaded from a real marlio-sim first.
class ListingEditCommandsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The message table is filled before any test, so refusal tests can compare stderr with
        // the exact texts the program prints.
        bq::FillMessageTable(bq::Messages(), u"hu"_s, u"http://127.0.0.1:8765"_s);
        // Both objects live for the whole suite and are deleted in TearDownTestSuite.
        s_sim = new MarlioSimProcess;
        s_base = new QTemporaryDir;
        ASSERT_TRUE(s_sim->start()) << s_sim->lastOutput().toStdString();
        // refresh downloads the reference data into s_base; later `listing new` validates
        // categories and properties against it.
        const ProgramRun refreshed = cli({u"--service"_s, s_sim->baseUrl(), u"refresh"_s});
        ASSERT_EQ(refreshed.exitCode, 0) << refreshed.err.toStdString();
        // The delivery templates are fetched with credentials, unlike refresh, and are also stored
        // under s_base.
        const ProgramRun templates = cli({u"--service"_s, s_sim->baseUrl(), u"--user"_s, u"demo"_s, u"--password"_s,
                                          u"demo"_s, u"delivery-templates"_s});
        ASSERT_EQ(templates.exitCode, 0) << templates.err.toStdString();
    }
    static void TearDownTestSuite()
    {
        delete s_sim;
        delete s_base;
    }

    void SetUp() override
    {
        // The file is closed before the program runs; a test that inspects it reopens the
        // connection itself, as the refusal test does at the end.
        ASSERT_TRUE(db.created);
        db.connection.close();
    }

    // Every run uses the suite's base directory, so the caches fetched in SetUpTestSuite are
    // found.
    static ProgramRun cli(const QStringList& args) { return RunCli(s_base->path(), args); }
    ProgramRun onFile(const QStringList& args) { return cli(QStringList{u"--db"_s, db.path} + args); }

    // The Column=value lines of `listing show`.
    QMap<QString, QString> shown(qint64 id)
    {
        const ProgramRun show = onFile({u"listing"_s, u"show"_s, QString::number(id)});
        EXPECT_EQ(show.exitCode, 0) << show.err.toStdString();
        QMap<QString, QString> columns;
        for (const QString& line : show.out.split(u'\n', Qt::SkipEmptyParts))
            columns.insert(line.section(u'=', 0, 0), line.section(u'=', 1));
        return columns;
    }

    // A fixed-price listing in category 1003 ("Szekrény, komód"), whose property 1 is mandatory.
    const QStringList m_filled{u"ProductName=Tölgy komód"_s, u"Category=1003"_s, u"region=13"_s,
                               u"ProductPlace=Vác"_s,        u"AuktionType=3"_s, u"ProductFixPrice=5000"_s,
                               u"ProductFlag=512"_s,         u"Payment=501"_s,   u"csp.1=103"_s};

    static inline MarlioSimProcess* s_sim = nullptr;
    static inline QTemporaryDir* s_base = nullptr;
    ListingsDatabase db;
};

TEST_F(ListingEditCommandsTest, NewStoresAListingAsTheEditorSavesItAndShowPrintsIt)
{
    // The three extra assignments come after m_filled, so they add columns that the shared list
    // leaves unset.
    const ProgramRun created = onFile(QStringList{u"listing"_s, u"new"_s} + m_filled
                                      + QStringList{u"BestofferPercent=80"_s, u"Warranty=10"_s, u"Subtitle=akció"_s});
    ASSERT_EQ(created.exitCode, 0) << created.err.toStdString();
    const qint64 id = created.out.trimmed().toLongLong();
    ASSERT_GT(id, 0);

    const QMap<QString, QString> columns = shown(id);
    EXPECT_EQ(columns.value(u"ProductName"_s), u"Tölgy komód"_s);
    // Only ProductFixPrice=5000 was given, yet both the upset and the minimum price read 5000, and
    // quantity, duration and country get values that were never passed.
    EXPECT_EQ(columns.value(u"ProductUpsetPrice"_s), u"5000"_s);
    EXPECT_EQ(columns.value(u"ProductMinPrice"_s), u"5000"_s);
    EXPECT_EQ(columns.value(u"ProductQt"_s), u"1"_s);
    EXPECT_EQ(columns.value(u"Duration"_s), u"21"_s);
    EXPECT_EQ(columns.value(u"Country"_s), u"506"_s);
    EXPECT_EQ(columns.value(u"Warranty"_s), u"10"_s);
    EXPECT_EQ(columns.value(u"BestofferPercent"_s), u"80"_s);
    // Features was not given at all; the expected 262144 + 128 is derived by the program while
    // saving.
    EXPECT_EQ(columns.value(u"Features"_s), QString::number(262144 + 128));
    // 512 was given; the saved value is 520, that is 512 + 8.
    EXPECT_EQ(columns.value(u"ProductFlag"_s), QString::number(512 + 8)) << "buyer pays, used; no auto-accept asked";
    EXPECT_EQ(columns.value(u"Finished"_s), u"a"_s);
    EXPECT_EQ(columns.value(u"Uploaded"_s), u"n"_s);
    EXPECT_EQ(columns.value(u"MainPic"_s), u"0 bytes"_s);
    EXPECT_EQ(columns.value(u"csp.1"_s), u"103"_s);

    const ProgramRun show = onFile({u"listing"_s, u"show"_s, QString::number(id)});
    const QStringList lines = show.out.split(u'\n', Qt::SkipEmptyParts);
    EXPECT_TRUE(lines.first().startsWith(u"ID="_s));
    // MainPic must be ninth from the end, so eight lines follow it, with the category property
    // csp.1 printed last.
    EXPECT_EQ(lines.at(lines.size() - 9), u"MainPic=0 bytes"_s);
    EXPECT_EQ(lines.last(), u"csp.1=103"_s);
}

TEST_F(ListingEditCommandsTest, SetChangesOnlyWhatIsGivenAndKeepsValuesOutsideTheLists)
{
    const ProgramRun created = onFile(QStringList{u"listing"_s, u"new"_s} + m_filled);
    ASSERT_EQ(created.exitCode, 0) << created.err.toStdString();
    const QString id = created.out.trimmed();

    // Only four columns are named; the checks below show the fixed price and the existing csp.1
    // survive, and csp.2 is added beside it.
    const ProgramRun changed = onFile({u"listing"_s, u"set"_s, id, u"ProductReBidTime=7"_s, u"Duration=30"_s,
                                       u"ProductBidstartDate=2031. 02. 03. 7:05:09"_s, u"csp.2=Thonet"_s});
    ASSERT_EQ(changed.exitCode, 0) << changed.err.toStdString();
    const QMap<QString, QString> columns = shown(id.toLongLong());
    EXPECT_EQ(columns.value(u"ProductReBidTime"_s), u"7"_s);
    EXPECT_EQ(columns.value(u"Duration"_s), u"30"_s);
    EXPECT_EQ(columns.value(u"ProductBidstartDate"_s), u"2031. 02. 03. 7:05:09"_s);
    EXPECT_EQ(columns.value(u"ProductFixPrice"_s), u"5000"_s);
    EXPECT_EQ(columns.value(u"csp.1"_s), u"103"_s);
    EXPECT_EQ(columns.value(u"csp.2"_s), u"Thonet"_s);
}

TEST_F(ListingEditCommandsTest, RefusalsPrintEveryMessageInRuleOrderAndStoreNothing)
{
    const bq::MessageTable& texts = bq::Messages();
    const ProgramRun fixedWithoutPrice
        = onFile(QStringList{u"listing"_s, u"new"_s} + m_filled + QStringList{u"ProductFixPrice=0"_s, u"csp.1="_s});
    EXPECT_EQ(fixedWithoutPrice.exitCode, 1);
    EXPECT_EQ(fixedWithoutPrice.err,
              QStringList({texts.editorRequiredCategoryProperties, texts.editorFixPriceInvalid,
                           texts.fixPriceOneForintNotAllowed})
                      .join(u'\n')
                  + u'\n');

    // With only a category, the output must start with the missing-name message, so that rule is
    // checked before the others.
    const ProgramRun empty = onFile({u"listing"_s, u"new"_s, u"Category=1003"_s});
    EXPECT_EQ(empty.exitCode, 1);
    EXPECT_TRUE(empty.err.startsWith(texts.editorProductNameMissing + u'\n')) << empty.err.toStdString();

    // region=20 after m_filled replaces region 13 and must be refused with this message as the
    // first line.
    const ProgramRun budapest = onFile(QStringList{u"listing"_s, u"new"_s} + m_filled + QStringList{u"region=20"_s});
    EXPECT_EQ(budapest.exitCode, 1);
    EXPECT_TRUE(budapest.err.startsWith(u"Budapesten belül csak kerületeket adhat meg!"_s))
        << budapest.err.toStdString();

    // 3000000000 exceeds the 32-bit signed range (2147483647), and the message must quote the
    // rejected number.
    const ProgramRun tooLarge
        = onFile(QStringList{u"listing"_s, u"new"_s} + m_filled + QStringList{u"ProductFixPrice=3000000000"_s});
    EXPECT_EQ(tooLarge.exitCode, 1);
    EXPECT_TRUE(tooLarge.err.contains(u"3000000000"_s)) << tooLarge.err.toStdString();

    // An unknown column, a non-numeric quantity and the value 999 for property 1 are each refused
    // with some message; the exact wording is not checked here.
    for (const QString& wrong : {u"Colour=red"_s, u"ProductQt=sok"_s, u"csp.1=999"_s}) {
        const ProgramRun refused = onFile(QStringList{u"listing"_s, u"new"_s} + m_filled + QStringList{wrong});
        EXPECT_EQ(refused.exitCode, 1) << wrong.toStdString();
        EXPECT_FALSE(refused.err.isEmpty());
    }

    // After all the refusals, the file holds no listing and no row in CatSpecProp, so no refused
    // run stored anything.
    ASSERT_TRUE(db.connection.open(db.path).ok());
    EXPECT_EQ(db.count(), 0);
    EXPECT_EQ(db.count(u"1"_s, u"CatSpecProp"_s), 0);
}

} // namespace
