/*
 * Checks the sold-items download against the shared marketplace sim, run as the demo account. Each
 * test builds a fresh `bq::SoldItemsDownload` over a sold-items ledger, a settings file and a
 * scripted interaction. It then reads back the stored rows, the outcome counters, the message
 * shown and the "LUTdemo" setting. That setting holds the last download time as Base64 text of the
 * formatted time. It decides from when the marketplace is asked, so tests that set it must do so
 * before calling `download()`.
 */
#include "download/SoldItemsDownload.h"
#include "core/DateTimeText.h"
#include "core/MessageTable.h"
#include "core/ScriptedInteraction.h"
#include "core/SettingsFile.h"
#include "core/TextHelpers.h"
#include "service/LoginSession.h"
#include "service/MarlioServerPort.h"
#include "support/ListingsDatabase.h"
#include "support/SimTestSuite.h"
#include "support/TestFolders.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

// The sold items of the demo account in the sim's seed, ended between 2 and 18 days ago.
constexpr int SeedSoldItems = 5;

// Every test shares one sim through `s_sim`, while the ledger, settings and folders are new for
// each test.
class SoldItemsDownloadTest : public SimTestSuite {
protected:
    // Faults injected into the shared sim would otherwise carry over into the next test.
    void TearDown() override { s_sim->clearFaults(); }

    // A new download object is built on each call, so repeated calls in one test only share the
    // ledger and the settings, which is what makes the second-run checks meaningful.
    bq::SoldDownloadOutcome download()
    {
        // The clock lambda hands the download `startTime`, which is what it later writes as the
        // last download time, so the test can compare against a known value.
        bq::SoldItemsDownload run(*port, ledger.connection, settings, ui, [this] { return startTime; });
        return run.run(u"demo"_s, bq::LoginSession::PasswordDigest(u"demo"_s));
    }

    // Returns the column's value for the first row of that buyer, or an invalid QVariant when
    // there is no such row or the query fails, which reads as 0 or as an empty string.
    QVariant itemValue(const QString& login, const QString& column) const
    {
        QSqlQuery query(ledger.connection.database());
        // Only the column name is concatenated, and it always comes from the test itself; the
        // login goes through a bound value.
        query.prepare(u"SELECT "_s + column + u" FROM QorSold WHERE CustUserName = ?"_s);
        query.addBindValue(login);
        return query.exec() && query.next() ? query.value(0) : QVariant();
    }

    void setLastDownload(const QDateTime& time)
    {
        // The stored form is the Base64 encoding of the formatted date-time, matching what the
        // download writes back.
        ASSERT_TRUE(settings.WriteSetting(u"LUTdemo"_s, bq::EncodeBase64Text(bq::FormatDateTimeText(time))).ok());
    }

    TestFolders test;
    ListingsDatabase ledger{bq::DatabaseKind::Sold};
    bq::SettingsFile settings{test.folders.settingsFile()};
    bq::ScriptedInteraction ui;
    std::unique_ptr<bq::MarlioServerPort> port = bq::MarlioServerPort::ForMainWindow(s_sim->config());
    // Five seconds before the fixture is built, so the stored time is clearly distinct from the
    // moment of the check.
    QDateTime startTime = QDateTime::currentDateTime().addSecs(-5);
};

} // namespace

TEST_F(SoldItemsDownloadTest, TheFirstDownloadStoresEveryItemWithTheBuyersData)
{
    const bq::SoldDownloadOutcome outcome = download();
    EXPECT_FALSE(outcome.brokenOff);
    EXPECT_EQ(outcome.total, SeedSoldItems) << "no last download: the marketplace is asked from 0";
    EXPECT_EQ(outcome.stored, SeedSoldItems);
    EXPECT_EQ(ledger.count(u"1"_s, u"QorSold"_s), SeedSoldItems);
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages().first().text, u"5 db aukció letöltése sikerrel befejeződött"_s);
    EXPECT_EQ(ui.messages().first().caption, u"Figyelem!"_s);

    // The buyer "gyujto_geza" is the item that ended 18 days ago, the oldest in the seed, as the
    // Prodatfin check shows.
    EXPECT_EQ(itemValue(u"gyujto_geza"_s, u"Procod"_s).toInt(), 3800101);
    EXPECT_EQ(itemValue(u"gyujto_geza"_s, u"ProductName"_s).toString(), u"5 forint 1947, ezüst, Kossuth címer"_s);
    EXPECT_EQ(itemValue(u"gyujto_geza"_s, u"CustRealName"_s).toString(), u"Gyűjtő Géza"_s);
    EXPECT_EQ(itemValue(u"gyujto_geza"_s, u"Climail"_s).toString(), u"geza@example.hu"_s);
    EXPECT_EQ(itemValue(u"gyujto_geza"_s, u"Clitel"_s).toString(), u"+36 20 111 2233"_s);
    EXPECT_EQ(itemValue(u"gyujto_geza"_s, u"ProductPrice"_s).toInt(), 15500);
    EXPECT_EQ(itemValue(u"gyujto_geza"_s, u"Prodatfin"_s).toString(),
              bq::FormatDateText(QDate::currentDate().addDays(-18)));
    // ShippingCost holds a text chosen from the marketplace's delivery flag; three buyers cover
    // the three texts.
    EXPECT_EQ(itemValue(u"gyujto_geza"_s, u"ShippingCost"_s).toString(), u"Eladó"_s);
    EXPECT_EQ(itemValue(u"retro_reka"_s, u"ShippingCost"_s).toString(), u"Rugalmas"_s);
    EXPECT_EQ(itemValue(u"kertesz_kati"_s, u"ShippingCost"_s).toString(), u"Vevő"_s) << "delivery flag 2";
    EXPECT_TRUE(itemValue(u"kertesz_kati"_s, u"Status"_s).toString().isEmpty());

    // The last download time moves to when this download started.
    EXPECT_EQ(bq::DecodeBase64Text(settings.ReadSetting(u"LUTdemo"_s)), bq::FormatDateTimeText(startTime));
}

TEST_F(SoldItemsDownloadTest, ASecondDownloadStoresNothingTwice)
{
    // The first run fills the ledger, so the second run starts with every seed item already
    // stored.
    ASSERT_EQ(download().stored, SeedSoldItems);
    ui.clear();
    const bq::SoldDownloadOutcome again = download();
    EXPECT_EQ(again.stored, 0);
    EXPECT_EQ(ui.messages().last().text, u"0 db aukció letöltése sikerrel befejeződött"_s);

    // Even when the marketplace sends the same items again, each is skipped by its code.
    ASSERT_TRUE(settings.WriteSetting(u"LUTdemo"_s, QString()).ok());
    const bq::SoldDownloadOutcome fromStart = download();
    EXPECT_EQ(fromStart.stored, 0);
    EXPECT_EQ(fromStart.skipped, SeedSoldItems);
    // COUNT over QorSold with the condition "1" is every row, still five.
    EXPECT_EQ(ledger.count(u"1"_s, u"QorSold"_s), SeedSoldItems);
}

TEST_F(SoldItemsDownloadTest, TheLastDownloadTimeLimitsWhatIsAskedFor)
{
    // With seed items ending 2 to 18 days ago, a cut-off 10 days back leaves three items newer
    // than it.
    setLastDownload(QDateTime::currentDateTime().addDays(-10)); // three items ended since
    EXPECT_EQ(download().stored, 3);
    // A cut-off a day in the future leaves no item newer than it.
    setLastDownload(QDateTime::currentDateTime().addDays(1));
    EXPECT_EQ(download().stored, 0);
}

TEST_F(SoldItemsDownloadTest, ABrokenDownloadKeepsTheLastTimeAndTheNextOneFetchesTheMissedItems)
{
    // A fixed past time makes it plain that a broken run leaves the setting untouched rather than
    // rewriting it.
    const QDateTime earlier(QDate(2020, 3, 1), QTime(8, 30));
    setLastDownload(earlier);
    // As the expectations show, these faults make the download break off after two items have been
    // stored.
    ASSERT_TRUE(s_sim->injectFaults(u"dodownloadsold:delay=0:2,dodownloadsold:fault:1"_s));
    const bq::SoldDownloadOutcome broken = download();
    EXPECT_TRUE(broken.brokenOff);
    EXPECT_EQ(broken.stored, 2);
    // Keeping the old time means the next run asks again from the same point and sees the missed
    // items.
    EXPECT_EQ(bq::DecodeBase64Text(settings.ReadSetting(u"LUTdemo"_s)), bq::FormatDateTimeText(earlier));
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages().first().icon, bq::UserInteraction::Icon::Error);
    EXPECT_TRUE(ui.messages().first().text.contains(u"megszakadt"_s));
    EXPECT_TRUE(ui.messages().first().text.contains(u"Eddig 2 db"_s));

    // The next run gets all five again: two are skipped by their code and the remaining three are
    // stored.
    const bq::SoldDownloadOutcome later = download();
    EXPECT_FALSE(later.brokenOff);
    EXPECT_EQ(later.stored, SeedSoldItems - 2);
    EXPECT_EQ(later.skipped, 2);
    QSqlQuery distinct(ledger.connection.database());
    // Equal totals of rows and of distinct Procod values prove no item was stored twice across the
    // broken and the later run.
    ASSERT_TRUE(distinct.exec(u"SELECT COUNT(*), COUNT(DISTINCT Procod) FROM QorSold"_s) && distinct.next());
    EXPECT_EQ(distinct.value(0).toInt(), SeedSoldItems);
    EXPECT_EQ(distinct.value(1).toInt(), SeedSoldItems);
}
