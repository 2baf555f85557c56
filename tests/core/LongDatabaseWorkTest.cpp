#include "core/LongDatabaseWork.h"
#include "core/ScriptedInteraction.h"
#include "core/SqliteHandle.h"
#include "core/SqliteStatement.h"
#include "support/ListingsDatabase.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

using Kind = bq::ScriptedInteraction::ProgressEvent::Kind;
using std::chrono::milliseconds;

// Counts far enough that only "Mégse" ends it in a test's time.
constexpr char EndlessCount[] = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000000000) "
                                "SELECT count(*) FROM n";

class LongDatabaseWorkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.created);
        handle = bq::SqliteHandle(db.connection.database());
        ASSERT_NE(handle, nullptr);
    }

    QList<Kind> progressKinds() const
    {
        QList<Kind> kinds;
        for (const auto& event : ui.progress())
            kinds.append(event.kind);
        return kinds;
    }

    bq::Status count(qint64 upTo, qint64* counted = nullptr)
    {
        bq::SqliteStatement rows(handle,
                                 u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                                 u"SELECT count(*) FROM n"_s,
                                 {upTo});
        if (rows.next() && counted)
            *counted = rows.integer(0);
        return rows.status();
    }

    ListingsDatabase db;
    sqlite3* handle = nullptr;
    bq::ScriptedInteraction ui;
    const bq::LongWorkTexts texts{u"Számolás..."_s, u"A számolás megszakítva."_s};
};

// Work that ends within the quiet time runs as a direct call: no window, its own result.
TEST_F(LongDatabaseWorkTest, QuickWorkShowsNothingAndHandsItsResultBack)
{
    qint64 counted = 0;
    ASSERT_TRUE(
        bq::RunLongDatabaseWork(handle, ui, texts, milliseconds(60000), [&] { return count(5000, &counted); }).ok());
    EXPECT_EQ(counted, 5000);
    bool stoppedByCancel = true;
    const bq::Status failed = bq::RunLongDatabaseWork(
        handle, ui, texts, milliseconds(60000), [] { return bq::Status(bq::Error{u"nem sikerült"_s}); },
        &stoppedByCancel);
    EXPECT_EQ(failed.errorText(), u"nem sikerült"_s);
    EXPECT_FALSE(stoppedByCancel);
    EXPECT_TRUE(ui.progress().isEmpty());
}

// The window shows at once without a quiet time, and once the quiet time has passed otherwise.
TEST_F(LongDatabaseWorkTest, TheProgressWindowShowsWhenTheWorkOutlastsTheQuietTime)
{
    for (const int quietMs : {0, 1}) {
        SCOPED_TRACE(quietMs);
        ui.clear();
        std::atomic<bool> shown{false};
        ui.setProgressSink([&shown](const bq::ScriptedInteraction::ProgressEvent& event) {
            if (event.kind == Kind::Begin)
                shown = true;
        });
        qint64 counted = 0;
        const bq::Status done = bq::RunLongDatabaseWork(handle, ui, texts, milliseconds(quietMs), [&] {
            // The work outlasts the quiet time: it ends only once the window is there.
            for (int wait = 0; !shown && wait < 20000; ++wait)
                std::this_thread::sleep_for(milliseconds(1));
            return count(100, &counted);
        });
        ASSERT_TRUE(done.ok()) << done.errorText().toStdString();
        EXPECT_EQ(counted, 100);
        ASSERT_EQ(progressKinds(), (QList<Kind>{Kind::Begin, Kind::End}));
        EXPECT_EQ(ui.progress().first().label, texts.running);
        ui.setProgressSink({});
    }
}

// "Mégse" stops a statement in its steps; the connection then works as before, without the stop.
TEST_F(LongDatabaseWorkTest, CancellingStopsTheStatementAndLeavesTheConnectionAsItWas)
{
    ui.setCancelOpenEndedProgress(true);
    bool stoppedByCancel = false;
    const bq::Status cancelled = bq::RunLongDatabaseWork(
        handle, ui, texts, milliseconds(0),
        [&] {
            bq::SqliteStatement rows(handle, QString::fromLatin1(EndlessCount));
            (void)rows.next();
            return rows.status();
        },
        &stoppedByCancel);
    EXPECT_EQ(cancelled.errorText(), texts.cancelled);
    EXPECT_TRUE(stoppedByCancel);
    EXPECT_EQ(progressKinds(), (QList<Kind>{Kind::Begin, Kind::End}));

    qint64 counted = 0;
    ASSERT_TRUE(count(200000, &counted).ok());
    EXPECT_EQ(counted, 200000);
}

} // namespace
