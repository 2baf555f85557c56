/*
 * Runs UploadRun end to end against a marketplace simulator process. SetUp fills the messages,
 * starts the sim and builds UploadableListings on the database and sim. It records the last
 * product id of the "demo" seller so that sent() returns only what this test uploaded. upload()
 * creates a port with the given time-out and a run with the demo credentials, expects success, and
 * returns the report. In these tests the Uploaded column is "c" while a listing waits and "a" once
 * accepted. A sending mark stays only on listings whose outcome is unknown.
 */
#include "upload/UploadRun.h"
#include "core/MessageTable.h"
#include "core/ScriptedInteraction.h"
#include "core/TextHelpers.h"
#include "core/UploadSendingMarks.h"
#include "service/MarlioServerPort.h"
#include "support/ListingsDatabase.h"
#include "support/MarlioSimProcess.h"
#include "support/TestJpeg.h"
#include "support/UploadableListings.h"
#include "upload/UploadTexts.h"
#include "workspace/ListingMoves.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Each test has a sim of its own, so that what the marketplace holds is only what the test sent.
class UploadRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        bq::FillMessageTable(bq::Messages(), u"hu"_s, u"http://127.0.0.1:8765"_s);
        ASSERT_TRUE(db.created);
        ASSERT_TRUE(sim.start()) << sim.lastOutput().toStdString();
        listings = std::make_unique<UploadableListings>(db, sim);
        // A nonzero category means UploadableListings found one on the sim that new listings can
        // use.
        ASSERT_NE(listings->category(), 0);
        // Used by sent() as the lower bound, so listings the sim was seeded with are not counted.
        seeded = sim.lastProductId(u"demo"_s);
    }

    // The listings the test sent to the marketplace.
    QList<MarlioSimProcess::Listing> sent() const { return sim.listingsAfter(u"demo"_s, seeded); }

    bq::UploadReport upload(const QList<qint64>& ids, bq::UploadSettings settings = {},
                            std::chrono::milliseconds timeout = 30s)
    {
        bq::MarlioServerPort port(sim.config(), timeout);
        bq::UploadRun run(db.connection.database(), port, u"demo"_s, bq::Md5Hex("demo"), ui);
        // The second argument is the total shown in the progress labels, here the number of ids.
        const auto report = run.run(ids, static_cast<int>(ids.size()), settings);
        EXPECT_TRUE(report.ok()) << report.errorText().toStdString();
        // An empty report on failure lets the test go on to its own, more specific expectations.
        return report.ok() ? report.value() : bq::UploadReport{};
    }

    QString state(qint64 id) const { return db.value(id, u"Uploaded"_s).toString(); }
    QList<qint64> marked(const QList<qint64>& ids) const
    {
        return bq::UploadSendingMarked(db.connection.database(), ids).value();
    }
    QList<int> sellerIdsOnSim() const
    {
        QList<int> ids;
        for (const MarlioSimProcess::Listing& listing : sent())
            ids.append(listing.sellerId);
        return ids;
    }
    // How often the listing `id` reached the marketplace.
    qsizetype timesOnSim(qint64 id) const { return sellerIdsOnSim().count(int(id)); }

    ListingsDatabase db;
    MarlioSimProcess sim;
    std::unique_ptr<UploadableListings> listings;
    bq::ScriptedInteraction ui;
    int seeded = 0;
};

TEST_F(UploadRunTest, AcceptedListingsAreMarkedUploadedAndListedWithTheirProductCode)
{
    const qint64 vase
        = listings->add(u"Váza"_s, {{u"MainPic"_s, MakeTestJpeg(64, 48)}, {u"Smallpic2"_s, MakeTestJpeg(32, 32)}});
    // Already uploaded listings are skipped without a report line, and the sim refuses a quantity
    // of 0.
    const qint64 done = listings->add(u"Már fent"_s, {{u"Uploaded"_s, u"a"_s}});
    const qint64 refused = listings->add(u"Nulla darab"_s, {{u"ProductQt"_s, 0}});

    const bq::UploadReport report = upload({vase, done, refused});

    ASSERT_EQ(report.lines.size(), 2) << "the uploaded listing is passed over without a line";
    const QList<MarlioSimProcess::Listing> onSim = sent();
    ASSERT_EQ(onSim.size(), 1);
    EXPECT_EQ(onSim.at(0).sellerId, vase);
    EXPECT_EQ(onSim.at(0).title, u"Váza"_s);
    EXPECT_EQ(report.lines.at(0).lineNo, 1);
    EXPECT_EQ(report.lines.at(0).text,
              u"A termék sikeresen feltöltésre került. termékkód: "_s + QString::number(onSim.at(0).productId));
    // Line numbers follow positions in the id list, so the refused third listing keeps number 3.
    EXPECT_EQ(report.lines.at(1).lineNo, 3) << "skipped listings keep their positions";
    EXPECT_TRUE(report.lines.at(1).text.contains(u"darabszám"_s)) << report.lines.at(1).text.toStdString();
    EXPECT_EQ(state(vase), u"a"_s);
    EXPECT_EQ(state(refused), u"c"_s);
    EXPECT_EQ(report.accepted, 1);
    EXPECT_EQ(report.refused, 1);
    EXPECT_FALSE(report.everySentAccepted());
    // Both outcomes are known, so no sending mark is left behind.
    EXPECT_TRUE(marked({vase, done, refused}).isEmpty());

    QStringList labels;
    for (const auto& event : ui.progress()) {
        if (event.kind == bq::ScriptedInteraction::ProgressEvent::Kind::Label)
            labels.append(event.label);
    }
    // One "n\m feltöltve" label per position, skipped listings included, followed by a final
    // "Folyamatban...".
    EXPECT_EQ(labels,
              (QStringList{u"1\\3 feltöltve"_s, u"2\\3 feltöltve"_s, u"3\\3 feltöltve"_s, u"Folyamatban..."_s}));
}

TEST_F(UploadRunTest, AFailedCallCarriesItsErrorTextAndLeavesTheListingToSendAgain)
{
    const qint64 id = listings->add(u"Váza"_s);
    // The sim fails the upload call with its own error text, which the report line carries.
    ASSERT_TRUE(sim.injectFaults(u"doupload:fault"_s));

    const bq::UploadReport failed = upload({id});
    ASSERT_EQ(failed.lines.size(), 1);
    EXPECT_TRUE(failed.lines.at(0).text.contains(u"Szimulált szolgáltatáshiba"_s))
        << failed.lines.at(0).text.toStdString();
    EXPECT_EQ(state(id), u"c"_s);
    EXPECT_TRUE(marked({id}).isEmpty()) << "a refused call has a known outcome";
    EXPECT_TRUE(sent().isEmpty());

    // The listing stays waiting and unmarked, so the next run sends it, and it reaches the sim
    // just once.
    const bq::UploadReport again = upload({id});
    EXPECT_TRUE(again.everySentAccepted());
    EXPECT_EQ(sellerIdsOnSim(), QList<int>{int(id)});
}

TEST_F(UploadRunTest, AnUnreachableServiceSendsNothingAndMarksNothing)
{
    const qint64 id = listings->add(u"Váza"_s);
    // With the sim stopped the call cannot connect, so the listing was surely not sent: no unknown
    // outcome and no mark.
    sim.stop();
    const bq::UploadReport report = upload({id});
    ASSERT_EQ(report.lines.size(), 1);
    EXPECT_FALSE(report.lines.at(0).text.isEmpty());
    EXPECT_EQ(report.unknown, 0);
    EXPECT_TRUE(marked({id}).isEmpty());
}

TEST_F(UploadRunTest, AnUnreadableStartTimeIsNotSent)
{
    const qint64 id = listings->add(u"Váza"_s, {{u"ProductBidstartDate"_s, u"jövő kedd"_s}});
    const bq::UploadReport report = upload({id});
    ASSERT_EQ(report.lines.size(), 1);
    // Rejected with the dedicated text before any call, so nothing reaches the sim.
    EXPECT_EQ(report.lines.at(0).text, bq::UploadTexts::unreadableStartTime(u"jövő kedd"_s));
    EXPECT_FALSE(report.everySentAccepted());
    EXPECT_TRUE(sent().isEmpty());
}

// The call is carried out on the marketplace but its answer never arrives: the listing is not
// sent again, neither by the network layer nor by the next run, until the seller says so.
TEST_F(UploadRunTest, AnUnansweredCallHasAnUnknownOutcomeAndIsNotSentAgainUnasked)
{
    struct Case {
        const char* name;
        QString faults;
        std::chrono::milliseconds timeout;
    };
    // Two ways to lose the answer after the sim has done the work: a dropped connection, or an
    // answer 3000 ms late against an 800 ms time-out.
    const Case cases[] = {
        {"connection dropped after the work", u"doupload:drop-after"_s, 30s},
        {"answer later than the time-out", u"doupload:delay-after=3000"_s, 800ms},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh listings in each case keep the per-id counts separate, because the sim is shared
        // across cases.
        const qint64 first = listings->add(u"Első"_s);
        const qint64 second = listings->add(u"Második"_s);
        ASSERT_TRUE(sim.injectFaults(c.faults));

        const bq::UploadReport report = upload({first, second}, {}, c.timeout);
        // Only the first upload call is hit by the fault; the second listing goes through
        // normally.
        EXPECT_EQ(report.unknown, 1);
        EXPECT_EQ(report.accepted, 1);
        ASSERT_EQ(report.lines.size(), 2);
        EXPECT_TRUE(report.lines.at(0).text.startsWith(bq::UploadTexts::unknownOutcome()))
            << report.lines.at(0).text.toStdString();
        EXPECT_EQ(state(first), u"c"_s);
        // The unknown outcome is stored as the listing's Mistake, the listing stays waiting, and
        // its mark remains.
        EXPECT_EQ(db.value(first, u"Mistake"_s).toString(), bq::UploadTexts::unknownOutcome());
        EXPECT_EQ(marked({first, second}), QList<qint64>{first});
        EXPECT_EQ(timesOnSim(first), 1) << "the network layer did not send it again";
        EXPECT_EQ(timesOnSim(second), 1);

        // The next run leaves it out unless the seller chose to send it again.
        const bq::UploadReport skipped = upload({first});
        EXPECT_EQ(skipped.skipped, 1);
        EXPECT_EQ(skipped.lines.at(0).text, bq::UploadTexts::skippedUnknownOutcome());
        EXPECT_EQ(timesOnSim(first), 1);

        bq::UploadSettings resend;
        resend.resendUnknown = true;
        // Opting in sends it again: it is accepted, its mark is cleared, and the sim now holds two
        // copies.
        const bq::UploadReport resent = upload({first}, resend);
        EXPECT_TRUE(resent.everySentAccepted());
        EXPECT_EQ(state(first), u"a"_s);
        EXPECT_TRUE(marked({first}).isEmpty());
        EXPECT_EQ(timesOnSim(first), 2) << "sent again only when the seller chose so";
    }
}

TEST_F(UploadRunTest, MovingBackToEditingClearsTheUnknownOutcome)
{
    const qint64 id = listings->add(u"Váza"_s);
    ASSERT_TRUE(sim.injectFaults(u"doupload:drop-after"_s));
    EXPECT_EQ(upload({id}).unknown, 1);

    bq::MarlioServerPort port(sim.config(), 30s);
    bq::UploadRun run(db.connection.database(), port, u"demo"_s, bq::Md5Hex("demo"), ui);
    // unknownOutcomes reports the ids that still carry a sending mark.
    EXPECT_EQ(run.unknownOutcomes({id}).value(), QList<qint64>{id});

    // Moving a listing back to editing clears its mark, so it no longer counts as unknown.
    ASSERT_TRUE(bq::ListingMoves(db.connection, ui).MoveToEditing({id}).ok());
    EXPECT_TRUE(marked({id}).isEmpty());
    EXPECT_TRUE(run.unknownOutcomes({id}).value().isEmpty());
}

} // namespace
