/*
 * Drives bq::UploadFlow from start to end against a running marketplace simulator and a real
 * listings file, with the login, the upload windows and the shutdown replaced by recording fakes.
 * Each test sets the selection and the answers on RecordingUploadView and calls upload(). upload()
 * moves the listings file from the test's own connection to the program state and then back. The
 * test then checks what the view recorded, which listings the simulator received and how the
 * listing rows changed. The seeded product id lets sent() count only listings sent during the
 * current test.
 */
#include "appstate/UploadFlow.h"
#include "appstate/AppState.h"
#include "core/ErrorList.h"
#include "core/MessageTable.h"
#include "core/ScriptedInteraction.h"
#include "service/LoginSession.h"
#include "support/ListingsDatabase.h"
#include "support/MarlioSimProcess.h"
#include "support/TestFolders.h"
#include "support/UploadableListings.h"
#include "upload/ComputerShutdown.h"
#include "upload/UploadTexts.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Answers the login dialog once only. The first call logs in with the demo account and returns
// whether that login succeeded. Every later call returns false without trying again, so a flow
// that asks twice sees a cancelled dialog.
class DemoLoginView final : public bq::LoginView {
public:
    bool runLoginDialog(bq::LoginSession& session) override
    {
        if (m_used)
            return false;
        m_used = true;
        return session.login({u"demo"_s, u"demo"_s, false, false}).ok();
    }
    void setUserMessage(const QString&, const QString&) override { }
    void showUserMessage(const QString&) override { }
    void setLoggedIn(bool) override { }
    void endProgram() override { }

private:
    bool m_used = false;
};

// The windows of the flow, recording what they were shown.
class RecordingUploadView final : public bq::UploadView {
public:
    QList<qint64> waitingSelection() override { return selection; }
    QString orderClause() override { return u"ProductName"_s; }
    bool showFees(const QString& message, bool form) override
    {
        feeMessage = message;
        uploadForm = form;
        return confirmFees;
    }
    bq::StaggerChoice chooseStagger() override
    {
        ++staggerShown;
        return stagger;
    }
    void listingHandled(int handled, int total) override
    {
        // Records the title the flow would show after each handled listing, then runs duringRun.
        // This lets a test act while the run is still in progress, as the nested-upload test does.
        titles.append(bq::UploadTexts::applicationTitle(handled, total));
        if (duringRun)
            duringRun();
    }
    // Appends the title shown after the run, so a completed run always ends the titles list with
    // this entry.
    void runFinished() override { titles.append(u"BrontalQor"_s); }
    void showErrorList(const bq::ErrorList& list) override
    {
        ++errorListShown;
        errorList = list.lines();
    }
    void reloadLists() override { ++reloads; }

    QList<qint64> selection;
    bool confirmFees = true;
    bq::StaggerChoice stagger;
    std::function<void()> duringRun;
    QString feeMessage;
    bool uploadForm = false;
    int staggerShown = 0;
    QStringList titles;
    int errorListShown = 0;
    QList<bq::ErrorListLine> errorList;
    int reloads = 0;
};

class FakeShutdown final : public bq::ComputerShutdown {
public:
    // Stores each call as one string: computer name, message, delay, forceClose and restart,
    // joined by '|'. For example, "name|msg|30|1|0". A test can then compare a whole call at once.
    // The return value is whatever accept is set to.
    bool shutDown(const QString& computerName, const QString& message, int delaySeconds, bool forceClose,
                  bool restart) override
    {
        calls.append(QStringList{computerName, message, QString::number(delaySeconds), QString::number(forceClose),
                                 QString::number(restart)}
                         .join(u'|'));
        return accept;
    }
    QStringList calls;
    bool accept = true;
};

class UploadFlowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The simulator has to run first, because the listings are built from its product data and
        // the program state is given its base URL.
        ASSERT_TRUE(sim.start()) << sim.lastOutput().toStdString();
        ASSERT_TRUE(db.created);
        listings = std::make_unique<UploadableListings>(db, sim);
        state = std::make_unique<bq::AppState>(test.folders, ui, sim.baseUrl());
        // The demo seller's latest product id before the test; sent() counts only listings above
        // it, so earlier tests do not inflate its count.
        seeded = sim.lastProductId(u"demo"_s);
    }

    // The listings the test sent to the marketplace.
    QList<MarlioSimProcess::Listing> sent() const { return sim.listingsAfter(u"demo"_s, seeded); }

    // Hands the listings file over to the program's state and runs the upload on it.
    std::optional<bq::UploadReport> upload()
    {
        // Closes the test's connection before the program state opens the same file, and reopens
        // it afterwards so that db.value() reads the run's result.
        db.connection.close();
        EXPECT_TRUE(state->databases.listings().open(db.path).ok());
        // Builds a new flow on every call. An empty optional means the upload did not go ahead, as
        // with declined fees or a run already in progress.
        const auto report = bq::UploadFlow(*state, view, login, shutdown).Upload();
        state->databases.listings().close();
        EXPECT_TRUE(db.connection.open(db.path).ok());
        return report;
    }

    TestFolders test;
    MarlioSimProcess sim;
    ListingsDatabase db;
    std::unique_ptr<UploadableListings> listings;
    bq::ScriptedInteraction ui;
    std::unique_ptr<bq::AppState> state;
    DemoLoginView login;
    RecordingUploadView view;
    FakeShutdown shutdown;
    int seeded = 0;
};

TEST_F(UploadFlowTest, OneListingGoesWithoutTheStaggerDialogAndEndsInTheErrorList)
{
    // A single listing: the tests expect no stagger dialog, the fee window in its upload form, one
    // error list line and the row marked "a" afterwards.
    view.selection = {listings->add(u"Váza"_s)};
    const auto report = upload();
    ASSERT_TRUE(report.has_value());
    EXPECT_TRUE(view.uploadForm);
    EXPECT_TRUE(view.feeMessage.startsWith(u"1 aukcióból\r\n\r\n"_s));
    EXPECT_EQ(view.staggerShown, 0);
    ASSERT_EQ(view.errorListShown, 1);
    ASSERT_EQ(view.errorList.size(), 1);
    EXPECT_TRUE(view.errorList.at(0).text.contains(u" termékkód: "_s));
    EXPECT_EQ(bq::CurrentErrorList().lines().size(), 1) << "the program's error list holds the run's lines";
    // One progress title for listing 1 of 1, followed by the title set when the run finishes.
    EXPECT_EQ(view.titles, (QStringList{u"Upload: - 1\\1"_s, u"BrontalQor"_s}));
    EXPECT_EQ(view.reloads, 1);
    EXPECT_TRUE(shutdown.calls.isEmpty());
    EXPECT_EQ(db.value(view.selection.at(0), u"Uploaded"_s).toString(), u"a"_s);
}

TEST_F(UploadFlowTest, StaggeredRunWithShutDownShowsNoErrorList)
{
    view.selection = {listings->add(u"A"_s), listings->add(u"B"_s), listings->add(u"C"_s)};
    // With this stagger choice the flow is expected to call the shutdown once and to show no error
    // list window.
    view.stagger = {10, true};
    const auto report = upload();
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->accepted, 3);
    EXPECT_EQ(view.staggerShown, 1);
    EXPECT_EQ(view.errorListShown, 0);
    // The expected call: delay 30, forceClose 1, restart 0, on the name bq::ComputerName() gives.
    EXPECT_EQ(shutdown.calls, QStringList{bq::ComputerName() + u"|Computer is shuting down|30|1|0"_s});
    EXPECT_EQ(view.reloads, 1);
}

TEST_F(UploadFlowTest, ARefusedShutDownIsReported)
{
    view.selection = {listings->add(u"A"_s), listings->add(u"B"_s)};
    view.stagger = {0, true};
    // Makes shutDown return false; the refusal has to reach the seller as a message through the
    // scripted interaction.
    shutdown.accept = false;
    ASSERT_TRUE(upload().has_value());
    EXPECT_EQ(shutdown.calls.size(), 1);
    EXPECT_TRUE(ui.messageTexts().contains(u"Failed to shut down computer"_s));
}

TEST_F(UploadFlowTest, DeclinedFeesSendNothing)
{
    view.selection = {listings->add(u"A"_s), listings->add(u"B"_s)};
    // Declining the fee window ends the flow before the stagger dialog and before anything is
    // sent, so Upload() returns no report.
    view.confirmFees = false;
    EXPECT_FALSE(upload().has_value());
    EXPECT_EQ(view.staggerShown, 0);
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(UploadFlowTest, AnUploadClickedWhileOneRunsStartsNothing)
{
    view.selection = {listings->add(u"A"_s), listings->add(u"B"_s)};
    int nestedStarted = 0;
    // duringRun fires from listingHandled while the outer Upload() is still running. A second flow
    // on the same state must refuse to start, so nestedStarted stays 0.
    view.duringRun = [this, &nestedStarted] {
        if (bq::UploadFlow(*state, view, login, shutdown).Upload().has_value())
            ++nestedStarted;
    };
    const auto report = upload();
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(nestedStarted, 0);
    // Both listings are sent exactly once, by the outer run.
    EXPECT_EQ(sent().size(), 2);
}

TEST_F(UploadFlowTest, ListingsWithAnUnknownOutcomeAreSentAgainOnlyWhenTheSellerSaysSo)
{
    const qint64 id = listings->add(u"Váza"_s);
    view.selection = {id};
    // With this injected fault the first run ends with one listing whose outcome is unknown, as
    // the assertion on unknown checks.
    ASSERT_TRUE(sim.injectFaults(u"doupload:drop-after"_s));
    ASSERT_EQ(upload()->unknown, 1);

    // The first queued answer declines the resend question: the listing is skipped and the
    // simulator still holds one copy. The second answer accepts it, and a second copy is sent.
    ui.queueAnswer(u"Nem"_s);
    const auto declined = upload();
    ASSERT_TRUE(declined.has_value());
    EXPECT_EQ(declined->skipped, 1);
    EXPECT_EQ(ui.messages().last().text, bq::UploadTexts::resendUnknownQuestion(1));
    EXPECT_EQ(sent().size(), 1);

    ui.queueAnswer(u"Igen"_s);
    const auto resent = upload();
    ASSERT_TRUE(resent.has_value());
    EXPECT_EQ(resent->accepted, 1);
    EXPECT_EQ(sent().size(), 2);
}

TEST_F(UploadFlowTest, TheFeeWindowAloneHasNoUploadButton)
{
    view.selection = {listings->add(u"A"_s)};
    db.connection.close();
    ASSERT_TRUE(state->databases.listings().open(db.path).ok());
    // Fee estimation alone: the fee window opens without the upload form, and no listing reaches
    // the simulator.
    bq::UploadFlow(*state, view, login, shutdown).EstimateFees();
    EXPECT_FALSE(view.uploadForm);
    EXPECT_TRUE(view.feeMessage.contains(u"Összesen: "_s));
    EXPECT_TRUE(sent().isEmpty());
}

} // namespace
