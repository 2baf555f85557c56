/*
 * Checks CheckListingsForUpload against a listings database. Each test inserts listings that pass
 * every rule, changes only the columns under test, checks a chosen list of ids at a fixed time,
 * and then reads the Mistake column back. SetUp fills the Hungarian message table first, because
 * the stored fault texts are compared word for word. It then asserts that the database was created
 * and gives the reference lists the single category 11 that every default listing uses.
 */
#include "upload/CheckListingsForUpload.h"
#include "core/MessageTable.h"
#include "core/ScriptedInteraction.h"
#include "refdata/ReferenceLists.h"
#include "support/ListingsDatabase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class CheckListingsForUploadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fault texts come from this message table, so it must be filled before any check
        // runs.
        bq::FillMessageTable(bq::Messages(), u"hu"_s, u"http://127.0.0.1:8765"_s);
        ASSERT_TRUE(db.created);
        refdata.CategoryList = {{11, u"Telefon"_s, 0, 0, u'b'}};
        // Called after the list is replaced, so that the check sees category 11.
        refdata.reindex();
    }

    // A listing in the waiting state that passes every rule unless `changes` say otherwise.
    qint64 listing(QVariantMap changes = {})
    {
        QVariantMap row{{u"ProductName"_s, u"termék"_s},
                        {u"ProductUpsetPrice"_s, 1000},
                        {u"ProductMinPrice"_s, 1000},
                        {u"ProductFixPrice"_s, 0},
                        {u"ProductQt"_s, 1},
                        {u"ProductDesc"_s, u"leírás"_s},
                        {u"Category"_s, 11},
                        {u"Warranty"_s, 1},
                        {u"Uploaded"_s, u"c"_s}};
        // QMap::insert of a whole map overwrites keys that are already present. A change therefore
        // replaces a default, and an extra key such as Mistake or MainPic is simply added.
        row.insert(changes);
        return db.insert(row);
    }

    bq::Result<QList<bq::ListingFault>> check(const QList<qint64>& ids)
    {
        // A fixed time of 2030-01-01 00:00 keeps the start-time rule from depending on the clock.
        return bq::CheckListingsForUpload(db.connection, ids, refdata, QDateTime(QDate(2030, 1, 1), QTime(0, 0)), ui);
    }

    ListingsDatabase db;
    bq::ReferenceLists refdata;
    bq::ScriptedInteraction ui;
};

TEST_F(CheckListingsForUploadTest, StoresTheFaultsAndLeavesPassingListingsAsTheyWere)
{
    // This listing passes but carries an old Mistake text. The check leaves that text in place, so
    // a pass does not clear earlier faults.
    const qint64 good = listing({{u"Mistake"_s, u"régi hiba"_s}});
    const qint64 cheap = listing({{u"ProductMinPrice"_s, 800}});
    // Smallpic2 counts as the third picture. With the warranty fault this makes two faults, stored
    // as the first text followed by one " etc..." for the second.
    const qint64 bigPicture = listing({{u"Smallpic2"_s, QByteArray(150001, 'x')}, {u"Warranty"_s, 0}});
    // Exactly 150000 bytes is still within the limit and passes.
    const qint64 limitPicture = listing({{u"MainPic"_s, QByteArray(150000, 'x')}});
    // Inserted but left out of the checked ids, so its empty description is never looked at.
    const qint64 notChecked = listing({{u"ProductDesc"_s, u""_s}});

    const auto faults = check({good, cheap, bigPicture, limitPicture});
    ASSERT_TRUE(faults.ok()) << faults.errorText().toStdString();
    // Only the cheap and bigPicture listings are returned as faulty.
    ASSERT_EQ(faults->size(), 2);

    EXPECT_EQ(db.value(good, u"Mistake"_s).toString(), u"régi hiba"_s);
    EXPECT_EQ(db.value(cheap, u"Mistake"_s).toString(), u"Minimálár hiba!"_s);
    EXPECT_EQ(db.value(bigPicture, u"Mistake"_s).toString(), u"A 3. kép túl nagy! etc..."_s);
    EXPECT_TRUE(db.value(limitPicture, u"Mistake"_s).toString().isEmpty());
    EXPECT_TRUE(db.value(notChecked, u"Mistake"_s).toString().isEmpty());
    EXPECT_EQ(ui.progress().first().label, u"Adatellenőrzés folyamatban"_s);
}

TEST_F(CheckListingsForUploadTest, AnUnreadableStartTimeStopsTheCheckAndStoresNothing)
{
    const qint64 before = listing({{u"ProductMinPrice"_s, 800}});
    // The unreadable date sits between two faulty listings. Because no Mistake is stored at all,
    // the fault found for `before` is dropped too: an error stops the whole check before anything
    // is written.
    const qint64 broken = listing({{u"ProductBidstartDate"_s, u"32/13/2030"_s}});
    const qint64 after = listing({{u"Warranty"_s, 0}});

    const auto faults = check({before, broken, after});
    ASSERT_FALSE(faults.ok());
    EXPECT_TRUE(faults.errorText().contains(u"32/13/2030"_s));
    EXPECT_EQ(db.count(u"ifnull(Mistake, '') <> ''"_s), 0);
}

} // namespace
