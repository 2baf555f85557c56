/*
 * Tests EnsureListingListIndex, which adds the list index and the search index to a listings file
 * that lacks them. SetUp fills 600 listings, drops the list index and snapshots the schema and
 * rows, and each test compares later snapshots with that one. SetListingListIndexProgressFrom sets
 * the row count from which the build shows a progress window, and TearDown puts it back to -1. A
 * ScriptedInteraction records progress events and messages and can cancel open-ended progress.
 */
#include "core/ListingListIndex.h"
#include "core/DatabaseTexts.h"
#include "core/ScopedTransaction.h"
#include "core/ScriptedInteraction.h"
#include "support/ListingsDatabase.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

using Kind = bq::ScriptedInteraction::ProgressEvent::Kind;

// A listings file of an earlier version: a few hundred listings and no list index.
class ListingListIndexTest : public ::testing::Test {
protected:
    static constexpr int Listings = 600;

    void SetUp() override
    {
        ASSERT_TRUE(db.created);
        {
            bq::ScopedTransaction transaction(db.connection.database());
            for (int i = 0; i < Listings; ++i)
                db.insert({{u"ProductName"_s, QString(u"lámpa "_s + QString::number(i))}, {u"Uploaded"_s, u"n"_s}});
            ASSERT_TRUE(transaction.commit());
        }
        // The file starts with the list index, so SetUp drops it before taking the snapshot; the
        // snapshot therefore describes the file without that index.
        ASSERT_TRUE(
            QSqlQuery(db.connection.database()).exec(u"DROP INDEX "_s + QString::fromLatin1(bq::ListingListIndexName)));
        before = snapshot();
    }

    void TearDown() override { bq::SetListingListIndexProgressFrom(-1); }

    // The schema and every listing's ID and title: what a build may change only by adding the
    // index.
    QStringList snapshot() const
    {
        QStringList lines;
        QSqlQuery query(db.connection.database());
        EXPECT_TRUE(
            query.exec(u"SELECT type || ' ' || name || ' ' || ifnull(sql, '') FROM sqlite_master ORDER BY name"_s));
        while (query.next())
            lines.append(query.value(0).toString());
        EXPECT_TRUE(query.exec(u"SELECT ID || ' ' || ProductName FROM MarlioQor ORDER BY ID"_s));
        while (query.next())
            lines.append(query.value(0).toString());
        return lines;
    }

    // True when sqlite_master has exactly one entry of that name; a table of that name would match
    // as well.
    bool hasIndex() const
    {
        return db.count(u"name = '"_s + QString::fromLatin1(bq::ListingListIndexName) + u'\'', u"sqlite_master"_s) == 1;
    }

    QList<Kind> progressKinds() const
    {
        QList<Kind> kinds;
        for (const auto& event : ui.progress())
            kinds.append(event.kind);
        return kinds;
    }

    // Checks everything a cancelled build must leave behind: no index, the same schema and rows,
    // an intact file, and a connection that can still write and start a new transaction, so no
    // open transaction or lock is left.
    void expectFileAsBefore()
    {
        EXPECT_FALSE(hasIndex());
        EXPECT_EQ(snapshot(), before);
        QSqlQuery check(db.connection.database());
        ASSERT_TRUE(check.exec(u"PRAGMA integrity_check"_s) && check.next());
        EXPECT_EQ(check.value(0).toString(), u"ok"_s);
        // The connection is out of every transaction: a write of its own stays.
        EXPECT_TRUE(check.exec(u"UPDATE MarlioQor SET Mistake = 'x' WHERE ID = 1"_s));
        EXPECT_TRUE(db.connection.database().transaction());
        EXPECT_TRUE(db.connection.database().commit());
    }

    ListingsDatabase db;
    bq::ScriptedInteraction ui;
    QStringList before;
};

TEST_F(ListingListIndexTest, ALargeFileIsIndexedWithTheProgressWindowASmallOneWithout)
{
    for (const bool large : {false, true}) {
        SCOPED_TRACE(large ? "large" : "small");
        ui.clear();
        ASSERT_TRUE(QSqlQuery(db.connection.database())
                        .exec(u"DROP INDEX IF EXISTS "_s + QString::fromLatin1(bq::ListingListIndexName)));
        // With 600 rows, a threshold of 600 brings up the progress window and 601 does not, so the
        // window shows once the row count reaches the threshold.
        bq::SetListingListIndexProgressFrom(large ? Listings : Listings + 1);
        ASSERT_TRUE(bq::EnsureListingListIndex(db.connection.database(), ui).ok());
        EXPECT_TRUE(hasIndex());
        if (large) {
            // Exactly one Begin and one End: the build reports no steps in between.
            ASSERT_EQ(progressKinds(), (QList<Kind>{Kind::Begin, Kind::End}));
            EXPECT_EQ(ui.progress().first().label, bq::DatabaseTexts::buildingListIndex());
        } else {
            EXPECT_TRUE(ui.progress().isEmpty());
        }
        // Only one schema line, the new index, is added, and the listings are untouched.
        EXPECT_EQ(snapshot().size(), before.size() + 1);
        EXPECT_TRUE(ui.messages().isEmpty());
    }
    // A file that has the index is left alone.
    ui.clear();
    ASSERT_TRUE(bq::EnsureListingListIndex(db.connection.database(), ui).ok());
    EXPECT_TRUE(ui.progress().isEmpty());
}

// A file of an earlier version may lack the search index alone or both indexes: whatever is
// missing is made, in one build.
TEST_F(ListingListIndexTest, EveryMissingIndexIsMadeAndNoOtherChange)
{
    const QString list = QString::fromLatin1(bq::ListingListIndexName);
    const QString search = QString::fromLatin1(bq::ListingSearchIndexName);
    const auto indexed
        = [this](const QString& name) { return db.count(u"name = '"_s + name + u'\'', u"sqlite_master"_s) == 1; };
    // The search index is dropped while the list index is still missing from SetUp. The build
    // restores both, and the snapshot grows by one line net.
    ASSERT_TRUE(QSqlQuery(db.connection.database()).exec(u"DROP INDEX "_s + search));
    ASSERT_TRUE(bq::EnsureListingListIndex(db.connection.database(), ui).ok());
    EXPECT_TRUE(indexed(list) && indexed(search));
    EXPECT_EQ(snapshot().size(), before.size() + 1);

    for (const QStringList& missing : {QStringList{search}, QStringList{list, search}}) {
        SCOPED_TRACE(missing.join(u", "_s).toStdString());
        for (const QString& name : missing)
            ASSERT_TRUE(QSqlQuery(db.connection.database()).exec(u"DROP INDEX "_s + name));
        const QStringList without = snapshot();
        ASSERT_TRUE(bq::EnsureListingListIndex(db.connection.database(), ui).ok());
        EXPECT_TRUE(indexed(list) && indexed(search));
        QStringList after = snapshot();
        // Removing the rebuilt index lines from the new snapshot must give back the snapshot taken
        // just after the drops, which shows that nothing else changed.
        for (const QString& name : missing)
            after.removeIf([&name](const QString& line) { return line.startsWith(u"index "_s + name + u' '); });
        EXPECT_EQ(after, without);
    }
}

// "Mégse" stops the engine inside the statement; a failing statement (a table already holds
// the index's name) fails the same way. Either leaves the file as it was.
TEST_F(ListingListIndexTest, ACancelledOrFailedBuildLeavesTheFileAsItWas)
{
    // A threshold of 0 forces the progress window for any file, so the scripted cancel has a
    // window to act on.
    bq::SetListingListIndexProgressFrom(0);
    ui.setCancelOpenEndedProgress(true);
    const bq::Status cancelled = bq::EnsureListingListIndex(db.connection.database(), ui);
    ASSERT_FALSE(cancelled.ok());
    EXPECT_EQ(cancelled.errorText(), bq::DatabaseTexts::listIndexCancelled());
    EXPECT_EQ(progressKinds(), (QList<Kind>{Kind::Begin, Kind::End}));
    expectFileAsBefore();

    // A table already holding the index's name makes index creation fail. The snapshot is retaken,
    // so the table counts as part of the unchanged file.
    ASSERT_TRUE(QSqlQuery(db.connection.database())
                    .exec(u"CREATE TABLE "_s + QString::fromLatin1(bq::ListingListIndexName) + u" (x)"_s));
    before = snapshot();
    // A threshold of 0 runs the failing build with the window and 601 runs it without, so the
    // failure is checked on both paths.
    for (const qint64 progressFrom : {0, Listings + 1}) {
        ui.setCancelOpenEndedProgress(false);
        bq::SetListingListIndexProgressFrom(progressFrom);
        const bq::Status failed = bq::EnsureListingListIndex(db.connection.database(), ui);
        ASSERT_FALSE(failed.ok());
        EXPECT_TRUE(failed.errorText().contains(u"already"_s)) << failed.errorText().toStdString();
        EXPECT_EQ(snapshot(), before);
    }
}

} // namespace
