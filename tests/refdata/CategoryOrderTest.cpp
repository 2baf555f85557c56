/*
 * Checks that BuildCategoryOrder arranges categories depth-first with their depth, parent position
 * and kind. It drops entries whose parent is absent and keeps id cycles and self-parenting from
 * looping or multiplying entries. It also checks that the tree file's line k is entry k.
 * ReferenceLists lookups are tested on an ordered tree after reindex, and fee classes are taken
 * from each category's nearest listed ancestor.
 */
#include "refdata/CategoryOrder.h"
#include "refdata/ReferenceLists.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

bq::CategoryEntry category(qint32 id, qint32 parentId, const QString& name)
{
    bq::CategoryEntry entry;
    entry.id = id;
    entry.parentId = parentId;
    entry.name = name;
    return entry;
}

// Each entry becomes id:depth:parentPos:kind, separated by spaces, so one string comparison checks
// the whole order.
QString describe(const QList<bq::CategoryEntry>& ordered)
{
    QStringList parts;
    for (const bq::CategoryEntry& c : ordered)
        parts.append(u"%1:%2:%3:%4"_s.arg(c.id).arg(c.depth).arg(c.parentPos).arg(c.kind));
    return parts.join(u' ');
}

TEST(CategoryOrderTest, DepthFirstWithSiblingsInFileOrderAndParentPositions)
{
    // Children listed before their parents and top levels interleaved, as a service may send.
    const QList<bq::CategoryEntry> input = {
        category(11, 1, u"Könyv"_s),     // 0
        category(1, 0, u"Könyvek"_s),    // 1
        category(2, 0, u"Zene"_s),       // 2
        category(12, 1, u"Képregény"_s), // 3
        category(111, 11, u"Regény"_s),  // 4
        category(99, 77, u"Árva"_s),     // 5: its parent does not exist
        category(3, 0, u"Üres felső"_s), // 6
    };
    const QList<bq::CategoryEntry> ordered = bq::BuildCategoryOrder(input);
    // Id 11's parent 1 is input item 1, so its parentPos is 2; 111's parent 11 is item 0, giving
    // 1. parentPos is thus a 1-based input index, with 0 for top levels. Here kind a marks the top
    // levels and 11, which has a child; b marks the childless entries below the top. The orphan 99
    // does not appear.
    EXPECT_EQ(describe(ordered), u"1:0:0:a 11:1:2:a 111:2:1:b 12:1:2:b 2:0:0:a 3:0:0:a"_s);
}

TEST(CategoryOrderTest, TreeFileLineKIsEntryKOnAGeneratedTree)
{
    QList<bq::CategoryEntry> input;
    QRandomGenerator random(7);
    for (qint32 id = 1; id <= 3000; ++id) {
        // The first 20 ids are top levels; every later id takes a random smaller id as parent, so
        // every parent exists and there are no cycles. The fixed seed makes the tree the same on
        // every run.
        const qint32 parent = id <= 20 ? 0 : static_cast<qint32>(random.bounded(1, id));
        input.append(category(id, parent, u"Kategória %1"_s.arg(id)));
    }
    const QList<bq::CategoryEntry> ordered = bq::BuildCategoryOrder(input);
    ASSERT_EQ(ordered.size(), input.size());

    QTemporaryDir dir;
    const QString tree = dir.filePath(u"katagoria.xsa"_s);
    ASSERT_TRUE(bq::WriteCategoryTreeFile(tree, ordered));
    QFile file(tree);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Lines are split on '\n' and each keeps its trailing '\r', so line k must be depth tabs, the
    // name in Latin-1, then '\r'.
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (qsizetype k = 0; k < ordered.size(); ++k) {
        const QByteArray expected = QByteArray(ordered.at(k).depth, '\t') + ordered.at(k).name.toLatin1() + '\r';
        ASSERT_EQ(lines.at(k), expected) << k;
        // Pre-order: every entry's parent stands before it, one level up.
        if (ordered.at(k).depth > 0) {
            // parentPos - 1 indexes the input list, not the ordered one.
            const bq::CategoryEntry& parent = input.at(ordered.at(k).parentPos - 1);
            EXPECT_EQ(parent.id, ordered.at(k).parentId);
        }
    }
}

TEST(CategoryOrderTest, ACycleOfIdsNeverLoops)
{
    const QList<bq::CategoryEntry> input = {category(5, 0, u"a"_s), category(6, 5, u"b"_s), category(5, 6, u"c"_s),
                                            category(8, 9, u"d"_s), category(9, 8, u"e"_s)};
    const QList<bq::CategoryEntry> ordered = bq::BuildCategoryOrder(input);
    // The bound is loose; it only shows the cycle ends with finite output. Id 5 with parent 0
    // still comes first.
    EXPECT_LE(ordered.size(), input.size() * input.size());
    EXPECT_EQ(ordered.first().id, 5);
}

TEST(CategoryOrderTest, IdsRepeatedAsTheirOwnParentPlaceEachEntryOnce)
{
    // Forty entries of id 1 under id 1 below a top-level 1: without a bound, 2^40 placements.
    QList<bq::CategoryEntry> input = {category(1, 0, u"a"_s)};
    for (int i = 0; i < 40; ++i)
        input.append(category(1, 1, u"b"_s));
    const QList<bq::CategoryEntry> ordered = bq::BuildCategoryOrder(input);
    // Each of the 41 entries is placed at most once.
    EXPECT_LE(ordered.size(), input.size());
    EXPECT_EQ(ordered.first().id, 1);
}

TEST(ReferenceListsTest, LookupsFollowTheTree)
{
    bq::ReferenceLists lists;
    lists.CategoryList = bq::BuildCategoryOrder(
        {category(1, 0, u"Felső"_s), category(2, 1, u"Levél"_s), category(3, 0, u"Magányos"_s)});
    lists.CountryList = {{506, u"Magyarország"_s, 0}};
    lists.RegionList = {{1, u"Budapest"_s, 0}};
    // reindex runs after the lists are assigned so the lookups below see them.
    lists.reindex();

    // The argument is a category id: 0 and 4 do not exist, and 1 has a child, so none of them is
    // selectable.
    EXPECT_FALSE(lists.IsSelectableCategory(0));
    EXPECT_FALSE(lists.IsSelectableCategory(1));
    EXPECT_TRUE(lists.IsSelectableCategory(2));
    EXPECT_TRUE(lists.IsSelectableCategory(3)) << "a childless top-level category can be chosen";
    EXPECT_FALSE(lists.IsSelectableCategory(4));
    EXPECT_EQ(lists.CategoryName(2), u"Levél"_s);
    EXPECT_EQ(lists.CategoryName(0), QString());
    EXPECT_EQ(lists.CategoryName(42), QString());
    EXPECT_TRUE(lists.CountryExists(506));
    EXPECT_FALSE(lists.CountryExists(1));
    EXPECT_TRUE(lists.RegionExists(1));
}

TEST(CategoryFeeClassTest, EveryCategoryTakesTheFeeOfItsNearestListedAncestor)
{
    const QList<bq::CategoryEntry> tree = bq::BuildCategoryOrder({
        category(60, 0, u"Díjas"_s),
        category(600, 60, u"Alatta"_s),
        category(6000, 600, u"Mélyen"_s),
        category(7, 0, u"Ingyenes"_s),
        category(1370, 7, u"Saját díj"_s),
        category(55, 0, u"Nulla"_s),
    });
    QStringList pairs;
    for (const bq::CategoryFeeClass& fee : bq::BuildCategoryFeeClassList(tree))
        pairs.append(u"%1=%2"_s.arg(fee.categoryId).arg(fee.value));
    // The 500 of 60 reaches 600 and 6000 through two levels. Id 7 gets no entry, while its child
    // 1370 has its own 300, and 55 gets 0.
    EXPECT_EQ(pairs.join(u' '), u"60=500 600=500 6000=500 1370=300 55=0"_s);
}

TEST(CategoryFeeClassTest, ALoopOfParentsEndsTheSearch)
{
    // 1 and 2 are each other's parents and neither is listed; 8474 is listed and in a loop with 9.
    const QList<bq::CategoryEntry> categories = {
        category(1, 2, u"Egy"_s),    category(2, 1, u"Kettő"_s),    category(3, 1, u"Alatta"_s),
        category(9, 8474, u"Kör"_s), category(8474, 9, u"Díjas"_s), category(10, 9, u"Lent"_s),
    };
    QStringList pairs;
    for (const bq::CategoryFeeClass& fee : bq::BuildCategoryFeeClassList(categories))
        pairs.append(u"%1=%2"_s.arg(fee.categoryId).arg(fee.value));
    // 1, 2 and 3 reach no listed ancestor through their loop and are left out. 9 and 10 reach 8474
    // through 9, and the loop between 9 and 8474 ends the search instead of repeating.
    EXPECT_EQ(pairs.join(u' '), u"9=500 8474=500 10=500"_s);
}

} // namespace
