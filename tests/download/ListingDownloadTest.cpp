/*
 * Runs ListingDownload against the shared marketplace simulator, whose seed holds the demo
 * account's eight listings, storing each run into a fresh listings database. The helpers build a
 * demo request, read a column or the properties of a row found by title prefix, and collect
 * progress labels. Injected service faults drive the break-off rules. A run that fails too often
 * stops and keeps its cursor and kinds mask under ERP and ERC for that user, and a later run
 * resumes there without doubles. Picture and storage failures must touch only their own slot or
 * listing.
 */
#include "download/ListingDownload.h"
#include "core/ListingCodes.h"
#include "core/MessageTable.h"
#include "core/ScriptedInteraction.h"
#include "core/SettingsFile.h"
#include "download/DownloadDateFilter.h"
#include "download/DownloadResumePoint.h"
#include "download/PriceComparisonAccess.h"
#include "service/LoginSession.h"
#include "service/MarlioServerPort.h"
#include "support/ListingsDatabase.h"
#include "support/SimTestSuite.h"
#include "support/TestFolders.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

// The demo account's listings in the sim's seed, by kind.
constexpr int SeedListings = 8;
// OnSale, Expired and the three listings with bids or sold together make up the eight.
constexpr int OnSale = 3;  // Samsung (3 pictures), Herendi (4), Omega (1)
constexpr int Expired = 2; // boots, LEGO (no picture)

class ListingDownloadTest : public SimTestSuite {
protected:
    // The simulator is shared by the suite, so the faults a test injected are cleared even when it
    // fails midway.
    void TearDown() override { s_sim->clearFaults(); }

    // Empty from and until put no limit on start days, and startCursor 1 begins at the start.
    bq::ListingDownloadOutcome download(ListingsDatabase& target, qint32 mask, qint32 startCursor = 1,
                                        const QString& from = {}, const QString& until = {})
    {
        // The demo account signs in with the digest of the password demo.
        bq::ListingDownloadRequest request{u"demo"_s,  bq::LoginSession::PasswordDigest(u"demo"_s), mask, from, until,
                                           startCursor};
        return downloader(target).run(request);
    }

    bq::ListingDownload downloader(ListingsDatabase& target)
    {
        // Every downloader shares the one ScriptedInteraction, so an earlier run's messages stay
        // visible until ui.clear().
        return bq::ListingDownload(*port, target.connection, settings, test.path(u"seged.jpg"_s), ui);
    }

    static QVariant rowValue(ListingsDatabase& target, const QString& titleStart, const QString& column)
    {
        QSqlQuery query(target.connection.database());
        // The column name is pasted into the SQL, so only a known column may be passed. The title
        // is bound as a prefix pattern, and only the first match is read.
        query.prepare(u"SELECT "_s + column + u" FROM MarlioQor WHERE ProductName LIKE ?"_s);
        query.addBindValue(QString(titleStart + u'%'));
        // A missing row or a failed query gives a null QVariant.
        return query.exec() && query.next() ? query.value(0) : QVariant();
    }

    static QStringList properties(ListingsDatabase& target, const QString& titleStart)
    {
        QSqlQuery query(target.connection.database());
        // Ordering by rowid gives the properties in the order they were stored.
        query.prepare(u"SELECT Property FROM CatSpecProp WHERE product_id = (SELECT ID FROM MarlioQor WHERE "
                      "ProductName LIKE ?) ORDER BY rowid"_s);
        query.addBindValue(QString(titleStart + u'%'));
        query.exec();
        QStringList values;
        while (query.next())
            values.append(query.value(0).toString());
        return values;
    }

    QStringList progressLabels() const
    {
        QStringList labels;
        // Only label events are collected; all other kinds are skipped.
        for (const auto& event : ui.progress()) {
            if (event.kind == bq::ScriptedInteraction::ProgressEvent::Kind::Label)
                labels.append(event.label);
        }
        return labels;
    }

    // test must come before settings, which is built from its folders.
    TestFolders test;
    bq::SettingsFile settings{test.folders.settingsFile()};
    bq::ScriptedInteraction ui;
    std::unique_ptr<bq::MarlioServerPort> port = bq::MarlioServerPort::ForMainWindow(s_sim->config());
};

} // namespace

TEST_F(ListingDownloadTest, StoresEachListingOnceWithItsPicturesAndProperties)
{
    ListingsDatabase target;
    const bq::ListingDownloadOutcome outcome = download(target, bq::AllListingKinds);
    EXPECT_FALSE(outcome.brokenOff);
    EXPECT_EQ(outcome.total, SeedListings);
    EXPECT_EQ(outcome.stored, SeedListings);
    // Nine calls: eight bring a listing each, and the ninth brings none and ends the run.
    EXPECT_EQ(outcome.calls, SeedListings + 1) << "the answer without a listing ends the run";
    EXPECT_TRUE(outcome.failedCodes.isEmpty());
    // Every row is marked uploaded and finished with the start date 0, as the mapping gives.
    EXPECT_EQ(target.count(u"Uploaded = 'a' AND Finished = 'a' AND ProductBidstartDate = '0'"_s), SeedListings);
    EXPECT_EQ(target.count(u"ProductID = 0"_s), 0);
    EXPECT_EQ(progressLabels().last(), u"8\\8 letöltve"_s);
    EXPECT_TRUE(ui.messages().isEmpty());
    // A completed run sets the resume cursor to 0, so nothing is offered afterwards.
    EXPECT_EQ(settings.ReadSetting(u"ERPdemo"_s), u"0"_s);

    EXPECT_EQ(rowValue(target, u"Samsung"_s, u"Subtitle"_s).toString(), QString());
    EXPECT_EQ(rowValue(target, u"Samsung"_s, u"ProductUpsetPrice"_s).toInt(), 89000);
    EXPECT_EQ(rowValue(target, u"Samsung"_s, u"ProductPlace"_s).toString(), u"Budapest XI. kerület"_s);
    EXPECT_EQ(properties(target, u"Samsung"_s), (QStringList{u"102"_s, u"Samsung"_s, u"703"_s}));
    EXPECT_EQ(properties(target, u"Herendi"_s), (QStringList{u"102"_s, u"porcelán"_s}));
    // Herendi has four pictures, so the first four slots are filled and the rest stay empty.
    for (int slot = 0; slot < bq::PictureSlots; ++slot) {
        const QByteArray picture = rowValue(target, u"Herendi"_s, QString(bq::PictureColumns[slot])).toByteArray();
        EXPECT_EQ(!picture.isEmpty(), slot < 4) << slot;
        if (!picture.isEmpty()) {
            EXPECT_TRUE(picture.startsWith("\xFF\xD8")) << slot;
        }
    }
    // A listing without pictures leaves MainPic NULL.
    EXPECT_TRUE(rowValue(target, u"LEGO"_s, u"MainPic"_s).isNull());

    // Asked again, the marketplace sends the same listings: none is stored twice.
    ui.clear();
    const bq::ListingDownloadOutcome again = download(target, bq::AllListingKinds);
    EXPECT_EQ(again.stored, 0);
    // Each listing already present counts as skipped, and the row count stays at eight.
    EXPECT_EQ(again.skipped, SeedListings);
    EXPECT_EQ(target.count(), SeedListings);
}

TEST_F(ListingDownloadTest, AsksForTheKindsAndStartDaysChosen)
{
    const QDate today = QDate::currentDate();
    struct Case {
        qint32 mask;
        int fromDaysAgo, untilDaysAgo; // -1: no limit
        int expected;
    };
    const Case cases[] = {
        {bq::ListingsOnSale, -1, -1, OnSale},
        {bq::ListingsExpired, -1, -1, Expired},
        {bq::ListingsWithBids | bq::ListingsSold, -1, -1, 3},
        {bq::AllListingKinds, 3, -1, 3}, // started 1, 2 and 3 days ago
        {bq::AllListingKinds, 3, 2, 2},
    };
    for (const Case& c : cases) {
        ListingsDatabase target;
        // A negative day count leaves that limit empty; otherwise the day becomes the filter's
        // date text. With from 3 and until 2 days ago, the listing started yesterday drops out,
        // leaving two.
        const QString from = c.fromDaysAgo < 0 ? QString() : bq::DateFilterText(today.addDays(-c.fromDaysAgo));
        const QString until = c.untilDaysAgo < 0 ? QString() : bq::DateFilterText(today.addDays(-c.untilDaysAgo));
        const bq::ListingDownloadOutcome outcome = download(target, c.mask, 1, from, until);
        // Total, stored and row count all match, so only the requested listings come back.
        EXPECT_EQ(outcome.stored, c.expected) << c.mask << ' ' << c.fromDaysAgo << ' ' << c.untilDaysAgo;
        EXPECT_EQ(outcome.total, c.expected);
        EXPECT_EQ(target.count(), c.expected);
    }
}

TEST_F(ListingDownloadTest, ABreakOffKeepsWhereItStoppedAndTheResumeFillsTheGapWithoutDoubles)
{
    // Three calls are answered, then the service fails 20 times in a row.
    ASSERT_TRUE(s_sim->injectFaults(u"dodownload:delay=0:3,dodownload:fault:20"_s));
    ListingsDatabase target;
    const bq::ListingDownloadOutcome first = download(target, bq::AllListingKinds);
    EXPECT_TRUE(first.brokenOff);
    EXPECT_EQ(first.stored, 3);
    EXPECT_EQ(target.count(), 3) << "the rows stored before the break-off stay";
    // The saved cursor is the product id of the last stored listing, and the all-kinds mask is
    // saved with it as 30.
    EXPECT_EQ(settings.ReadSetting(u"ERPdemo"_s), QString::number(first.cursor));
    EXPECT_EQ(settings.ReadSetting(u"ERCdemo"_s), u"30"_s);
    EXPECT_EQ(target.count(u"ProductID = "_s + QString::number(first.cursor)), 1) << "the cursor is the last stored";
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages().first().caption, u"Figyelem!"_s);
    // The warning joins the cursor with the break-off suffix from the message table.
    EXPECT_EQ(ui.messages().first().text, QString::number(first.cursor) + bq::Messages().downloadInterruptedSuffix);

    const bq::DownloadResumePoint point(settings, u"demo"_s);
    ASSERT_TRUE(point.offered());
    // Resuming with the saved mask and cursor stores the five missing listings and none of the
    // first three again.
    const bq::ListingDownloadOutcome resumed = download(target, point.mask(), point.cursor());
    EXPECT_FALSE(resumed.brokenOff);
    EXPECT_EQ(resumed.stored, SeedListings - 3);
    EXPECT_EQ(resumed.skipped, 0);
    EXPECT_EQ(target.count(), SeedListings);
    QSqlQuery distinct(target.connection.database());
    ASSERT_TRUE(distinct.exec(u"SELECT COUNT(DISTINCT ProductID) FROM MarlioQor"_s) && distinct.next());
    EXPECT_EQ(distinct.value(0).toInt(), SeedListings);
    EXPECT_EQ(settings.ReadSetting(u"ERPdemo"_s), u"0"_s) << "the first answer of a later download clears it";
}

TEST_F(ListingDownloadTest, TwentyPassesWithARepeatedCursorOverTheWholeRunBreakItOff)
{
    struct Case {
        const char* plan;
        bool brokenOff;
    };
    // The first pass of a fresh run counts: nineteen more failures are the twentieth attempt.
    const Case cases[] = {
        {"dodownload:delay=0:2,dodownload:fault:19", false},
        {"dodownload:delay=0:2,dodownload:fault:20", true},
        {"dodownload:fault:19", false},
        {"dodownload:fault:10,dodownload:delay=0:2,dodownload:fault:10", true},
    };
    // Repeated passes are counted over the whole run: the ten faults before and the ten after two
    // answers add up and break it off. Nineteen faults alone, or after two answers, do not.
    for (const Case& c : cases) {
        ASSERT_TRUE(s_sim->injectFaults(QString::fromUtf8(c.plan)));
        ListingsDatabase target;
        const bq::ListingDownloadOutcome outcome = download(target, bq::AllListingKinds);
        EXPECT_EQ(outcome.brokenOff, c.brokenOff) << c.plan;
        // A broken-off run leaves fewer than the eight rows, and a finished one leaves all of
        // them.
        EXPECT_EQ(target.count() == SeedListings, !c.brokenOff) << c.plan;
        // Faults are cleared after each case so that the next plan runs alone.
        ASSERT_TRUE(s_sim->clearFaults());
    }
}

TEST_F(ListingDownloadTest, AFirstCallThatNeverSucceedsKeepsCursorOneWhichIsNotOfferedAgain)
{
    ASSERT_TRUE(s_sim->injectFaults(u"dodownload:fault:20"_s));
    ListingsDatabase target;
    const bq::ListingDownloadOutcome outcome = download(target, bq::ListingsSold);
    EXPECT_TRUE(outcome.brokenOff);
    // No answer arrived, so the cursor stays at its start, 1.
    EXPECT_EQ(outcome.cursor, 1);
    EXPECT_EQ(target.count(), 0);
    EXPECT_EQ(settings.ReadSetting(u"ERPdemo"_s), u"1"_s);
    // The sold-only mask is saved as 8.
    EXPECT_EQ(settings.ReadSetting(u"ERCdemo"_s), u"8"_s);
    // A cursor of 1 is not above 1, so no resume is offered.
    EXPECT_FALSE(bq::DownloadResumePoint(settings, u"demo"_s).offered());
}

TEST_F(ListingDownloadTest, APictureThatCannotBeFetchedLeavesItsSlotEmptyWithoutMovingTheOthers)
{
    // The second picture of the first listing on sale (three pictures) fails.
    ASSERT_TRUE(s_sim->injectFaults(u"kep2:http500:1"_s));
    ListingsDatabase target;
    const bq::ListingDownloadOutcome outcome = download(target, bq::ListingsOnSale);
    EXPECT_EQ(outcome.stored, OnSale);
    EXPECT_FALSE(rowValue(target, u"Samsung"_s, u"MainPic"_s).toByteArray().isEmpty());
    // Smallpic1 would hold the second picture, so it stays empty while the third still lands in
    // Smallpic2. Smallpic3 is empty because Samsung has only three pictures.
    EXPECT_TRUE(rowValue(target, u"Samsung"_s, u"Smallpic1"_s).toByteArray().isEmpty());
    EXPECT_FALSE(rowValue(target, u"Samsung"_s, u"Smallpic2"_s).toByteArray().isEmpty());
    EXPECT_TRUE(rowValue(target, u"Samsung"_s, u"Smallpic3"_s).toByteArray().isEmpty());
    // The single fault is used up by one picture, so the next listing's second picture arrives.
    EXPECT_FALSE(rowValue(target, u"Herendi"_s, u"Smallpic1"_s).toByteArray().isEmpty()) << "one fault, one picture";
    EXPECT_TRUE(ui.messages().isEmpty()) << "a missing picture is no message";
}

TEST_F(ListingDownloadTest, AListingThatCannotBeStoredIsNamedAndTheOthersAreStored)
{
    ListingsDatabase target;
    QSqlQuery trigger(target.connection.database());
    // The trigger aborts only the Herendi insert, with its own error text, so storing that one
    // listing fails.
    ASSERT_TRUE(trigger.exec(u"CREATE TRIGGER refuse BEFORE INSERT ON MarlioQor WHEN NEW.ProductName LIKE 'Herendi%' "
                             "BEGIN SELECT RAISE(ABORT, 'a lemez megtelt'); END"_s));
    const bq::ListingDownloadOutcome outcome = download(target, bq::AllListingKinds);
    EXPECT_FALSE(outcome.brokenOff);
    EXPECT_EQ(outcome.stored, SeedListings - 1);
    ASSERT_EQ(outcome.failedCodes.size(), 1);
    EXPECT_EQ(target.count(), SeedListings - 1);
    // No property row is left without its listing, so the refused listing keeps no properties.
    EXPECT_EQ(target.count(u"product_id NOT IN (SELECT ID FROM MarlioQor)"_s, u"CatSpecProp"_s), 0);
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages().first().icon, bq::UserInteraction::Icon::Error);
    // The error message names the failed listing's code and carries the database's error text.
    EXPECT_TRUE(ui.messages().first().text.contains(QString::number(outcome.failedCodes.first())));
    EXPECT_TRUE(ui.messages().first().text.contains(u"a lemez megtelt"_s));
}

TEST_F(ListingDownloadTest, ThePriceComparisonDownloadSignsInWithTheUserCodeAndKeepsNoResumePoint)
{
    const auto run = [this](ListingsDatabase& target, const QString& code) {
        // The user code is the sign-in name and the digest comes from settings; keepsResumePoint
        // false means no ERP is written.
        bq::ListingDownloadRequest request{code, bq::PriceComparisonPasswordDigest(settings), bq::AllListingKinds};
        request.keepsResumePoint = false;
        return downloader(target).run(request);
    };
    ListingsDatabase target;
    EXPECT_EQ(run(target, u"demo"_s).stored, SeedListings);
    EXPECT_TRUE(ui.messages().isEmpty());

    ListingsDatabase unknown;
    // An unknown code stores nothing and brings one message.
    EXPECT_EQ(run(unknown, u"nincsilyen"_s).stored, 0);
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages().last().text, u"Hibás felhasználókód"_s);

    ASSERT_TRUE(s_sim->injectFaults(u"dodownload:fault:20"_s));
    ListingsDatabase broken;
    EXPECT_TRUE(run(broken, u"demo"_s).brokenOff);
    EXPECT_EQ(ui.messages().last().text, u"Hibás felhasználókód"_s);
    // Because the resume point is not kept, the broken run leaves ERPdemo unwritten.
    EXPECT_TRUE(settings.ReadSetting(u"ERPdemo"_s).isEmpty());
}
