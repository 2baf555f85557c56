/*
 * Checks ListingMoves, which changes a listing's Uploaded state and related rows through the
 * database connection while reporting progress through a ScriptedInteraction. The tests move
 * listings to 'c' with a data check that stores faults in Mistake, and move them back to 'n' with
 * Mistake cleared. They also duplicate listings with their CatSpecProp rows, delete listings, and
 * insert and discard a new row. Every row comes from the listing helper, so only the fields a test
 * overrides differ.
 */
#include "workspace/ListingMoves.h"
#include "core/MessageTable.h"
#include "core/ScriptedInteraction.h"
#include "refdata/ReferenceLists.h"
#include "support/ListingsDatabase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class ListingMovesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        bq::FillMessageTable(bq::Messages(), u"hu"_s, u"http://127.0.0.1:8765"_s);
        ASSERT_TRUE(db.created);
        // Category 11 is the one the default listing uses.
        refdata.CategoryList = {{11, u"Telefon"_s, 0, 0, u'b'}};
        refdata.reindex();
    }

    // Starts from a fixed set of fields with the given state, and the entries of changes replace
    // the defaults with the same name.
    qint64 listing(const QString& state, QVariantMap changes = {})
    {
        QVariantMap row{{u"ProductName"_s, u"termék"_s},
                        {u"ProductUpsetPrice"_s, 1000},
                        {u"ProductMinPrice"_s, 1000},
                        {u"ProductQt"_s, 1},
                        {u"ProductDesc"_s, u"leírás"_s},
                        {u"Category"_s, 11},
                        {u"Warranty"_s, 1},
                        {u"Uploaded"_s, state}};
        row.insert(changes);
        return db.insert(row);
    }

    // Returns the labels of the progress events that have one, in the order they were reported.
    QStringList progressLabels() const
    {
        QStringList labels;
        for (const auto& event : ui.progress()) {
            if (!event.label.isEmpty())
                labels.append(event.label);
        }
        return labels;
    }

    ListingsDatabase db;
    bq::ReferenceLists refdata;
    bq::ScriptedInteraction ui;
    // Declared after db and ui, so both exist when moves is built.
    bq::ListingMoves moves{db.connection, ui};
    // A fixed time keeps the result of the data check the same from run to run.
    const QDateTime now{QDate(2030, 1, 1), QTime(0, 0)};
};

TEST_F(ListingMovesTest, MovesToWaitingAndRecordsTheFaultsOfTheMovedListingsOnly)
{
    // Warranty 0 gives the fault checked below. The third row has it too but is never passed to
    // the move.
    const qint64 faulty = listing(u"n"_s, {{u"Warranty"_s, 0}});
    const qint64 fine = listing(u"n"_s);
    const qint64 stays = listing(u"n"_s, {{u"Warranty"_s, 0}});

    const auto moved = moves.MoveToWaiting({faulty, fine}, refdata, now);
    ASSERT_TRUE(moved.ok()) << moved.errorText().toStdString();
    EXPECT_TRUE(moved->checkStopped.isEmpty());
    ASSERT_EQ(moved->faults.size(), 1);
    EXPECT_EQ(moved->faults.first().id, faulty);

    EXPECT_EQ(db.value(faulty, u"Uploaded"_s).toString(), u"c"_s);
    EXPECT_EQ(db.value(fine, u"Uploaded"_s).toString(), u"c"_s);
    EXPECT_EQ(db.value(stays, u"Uploaded"_s).toString(), u"n"_s);
    // The fault text is stored in Mistake of the moved row only.
    EXPECT_EQ(db.value(faulty, u"Mistake"_s).toString(), u"Garancia Kötelező!"_s);
    EXPECT_TRUE(db.value(stays, u"Mistake"_s).toString().isEmpty());
    // Four labelled steps in this order, and the last event ends the progress.
    EXPECT_EQ(progressLabels(),
              (QStringList{u"Beolvasás folyamatban..."_s, u"Áthelyezés folyamatban..."_s,
                           u"Adatellenőrzés folyamatban"_s, u"Folyamatban..."_s}));
    EXPECT_EQ(ui.progress().last().kind, bq::ScriptedInteraction::ProgressEvent::Kind::End);
}

TEST_F(ListingMovesTest, AStoppedCheckStillMovesButStoresNoFault)
{
    const qint64 faulty = listing(u"n"_s, {{u"Warranty"_s, 0}});
    // A start date that cannot be read stops the check. Both rows still move to 'c', checkStopped
    // names the bad value, and no row gets a fault text.
    const qint64 broken = listing(u"n"_s, {{u"ProductBidstartDate"_s, u"nem dátum"_s}});

    const auto moved = moves.MoveToWaiting({faulty, broken}, refdata, now);
    ASSERT_TRUE(moved.ok());
    EXPECT_TRUE(moved->checkStopped.contains(u"nem dátum"_s));
    EXPECT_EQ(db.count(u"Uploaded = 'c'"_s), 2);
    EXPECT_EQ(db.count(u"ifnull(Mistake, '') <> ''"_s), 0);
}

TEST_F(ListingMovesTest, MovingBackToEditingClearsTheFaultText)
{
    const qint64 waiting = listing(u"c"_s, {{u"Mistake"_s, u"Minimálár hiba!"_s}});
    const qint64 uploaded = listing(u"a"_s, {{u"Mistake"_s, u"Garancia Kötelező!"_s}});

    // Rows in 'c' and 'a' both return to 'n', and Mistake becomes an empty string rather than
    // NULL.
    ASSERT_TRUE(moves.MoveToEditing({waiting, uploaded}).ok());
    for (const qint64 id : {waiting, uploaded}) {
        EXPECT_EQ(db.value(id, u"Uploaded"_s).toString(), u"n"_s);
        EXPECT_EQ(db.value(id, u"Mistake"_s).toString(), u""_s);
    }
}

TEST_F(ListingMovesTest, DuplicateCopiesPicturesAndPropertiesButNotTheStartTime)
{
    // The length is given as 9 so every byte of the literal is kept.
    const QByteArray picture("\xFF\xD8\xFF\xE0 kép", 9);
    const qint64 source = listing(u"a"_s,
                                  {{u"ProductBidstartDate"_s, u"2030. 02. 01. 10:00:00"_s},
                                   {u"ProductBidStart"_s, 1},
                                   {u"Mistake"_s, u"Minimálár hiba!"_s},
                                   {u"Finished"_s, u"a"_s},
                                   {u"MainPic"_s, picture},
                                   {u"Smallpic7"_s, picture},
                                   {u"Features"_s, 262144},
                                   {u"ProductID"_s, 777}});
    db.insert({{u"product_id"_s, source}, {u"Property_id"_s, 5}, {u"Property"_s, u"12"_s}}, u"CatSpecProp"_s);
    db.insert({{u"product_id"_s, source}, {u"Property_id"_s, 6}, {u"Property"_s, u"piros"_s}}, u"CatSpecProp"_s);

    // The same id twice gives two separate copies.
    const auto created = moves.Duplicate({source, source});
    ASSERT_TRUE(created.ok()) << created.errorText().toStdString();
    ASSERT_EQ(created->size(), 2);
    const qint64 copy = created->first();
    EXPECT_NE(copy, source);
    EXPECT_EQ(db.value(copy, u"Uploaded"_s).toString(), u"n"_s);
    // The start date and fault are cleared and BidStart is set to 0. Finished, the pictures,
    // Features and ProductID are copied.
    EXPECT_TRUE(db.value(copy, u"ProductBidstartDate"_s).isNull());
    EXPECT_TRUE(db.value(copy, u"Mistake"_s).isNull());
    EXPECT_EQ(db.value(copy, u"ProductBidStart"_s).toInt(), 0);
    EXPECT_EQ(db.value(copy, u"Finished"_s).toString(), u"a"_s);
    EXPECT_EQ(db.value(copy, u"MainPic"_s).toByteArray(), picture);
    EXPECT_EQ(db.value(copy, u"Smallpic7"_s).toByteArray(), picture);
    EXPECT_EQ(db.value(copy, u"Features"_s).toInt(), 262144);
    EXPECT_EQ(db.value(copy, u"ProductID"_s).toInt(), 777);
    // Each copy gets both CatSpecProp rows of the source, and the source keeps its 'a' state.
    EXPECT_EQ(db.count(u"product_id = "_s + QString::number(copy), u"CatSpecProp"_s), 2);
    EXPECT_EQ(db.count(u"product_id = "_s + QString::number(created->last()), u"CatSpecProp"_s), 2);
    EXPECT_EQ(db.value(source, u"Uploaded"_s).toString(), u"a"_s);
}

TEST_F(ListingMovesTest, DeleteKeepsThePropertyRows)
{
    const qint64 gone = listing(u"n"_s);
    const qint64 kept = listing(u"n"_s);
    db.insert({{u"product_id"_s, gone}, {u"Property_id"_s, 5}, {u"Property"_s, u"12"_s}}, u"CatSpecProp"_s);

    // Only the listing row goes away. Its CatSpecProp row remains.
    ASSERT_TRUE(moves.Delete({gone}).ok());
    EXPECT_EQ(db.count(), 1);
    EXPECT_EQ(db.count(u"ID = "_s + QString::number(kept)), 1);
    EXPECT_EQ(db.count(u"product_id = "_s + QString::number(gone), u"CatSpecProp"_s), 1);
}

TEST_F(ListingMovesTest, AnIncompleteNewRowIsDiscardedAndACompleteOneKept)
{
    // A fresh row has no Uploaded value, and discarding removes it.
    const auto fresh = moves.InsertNewListing();
    ASSERT_TRUE(fresh.ok());
    EXPECT_TRUE(db.value(*fresh, u"Uploaded"_s).isNull());
    ASSERT_TRUE(moves.DiscardIncompleteListing(*fresh).ok());
    EXPECT_EQ(db.count(), 0);

    // A row stored in state 'n' with Finished 'a' is left in place by the discard.
    const qint64 saved = listing(u"n"_s, {{u"Finished"_s, u"a"_s}});
    ASSERT_TRUE(moves.DiscardIncompleteListing(saved).ok());
    EXPECT_EQ(db.count(), 1);
}

} // namespace
