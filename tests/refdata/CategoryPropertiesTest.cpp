/*
 * Tests the storage of category-specific property values in the CatSpecProp table of a fresh
 * listings database. Each save replaces a listing's rows as one unit. The file also covers the
 * mandatory check, the encoded text form of id:value pairs, and the saving of pending text
 * filtered by a category's properties. It then checks how property controls are laid out in
 * columns. The fixture gives each test its own temporary database and connection, and the sample
 * lists after reindex.
 */
#include "core/DatabaseConnection.h"
#include "core/EmptyDatabases.h"
#include "core/TextHelpers.h"
#include "refdata/CategoryPropertyLayout.h"
#include "refdata/CategoryPropertyRules.h"
#include "refdata/CategoryPropertyStore.h"
#include "refdata/CategoryPropertyText.h"
#include "refdata/ReferenceLists.h"

#include "support/PropertyFixtures.h"

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

using propertyfixtures::category;
using propertyfixtures::describe;

// Type 1 gives an option list and 0 free text. Feature 1 marks the property mandatory: its caption
// gets '*' and is bold, while feature 2 does not.
bq::CategoryPropertyDefinition definition(qint32 id, const QString& description, qint32 type, qint32 feature,
                                          QList<bq::PropertyOption> options = {})
{
    return bq::CategoryPropertyDefinition{id, description, type, feature, std::move(options)};
}

// Category 10 (position 0): mandatory list 101, optional text 102, mandatory text 103.
// Category 20 (position 1): no properties. Category 30 at positions 2 and 3: the last has 102.
bq::ReferenceLists sampleLists()
{
    bq::ReferenceLists lists;
    // Categories are addressed by position in this list, and category 30 appears twice with
    // different properties.
    lists.CategoryList = {category(10, {101, 102, 103}), category(20, {}), category(30, {101}), category(30, {102})};
    lists.PropertyDefinitionList = {
        definition(101, u"Méret"_s, 1, 1, {{7, u"Kicsi"_s}, {8, u"Nagy"_s}}),
        definition(102, u"Szín"_s, 0, 0),
        definition(103, u"Márka"_s, 0, 1),
    };
    lists.reindex();
    return lists;
}

class CategoryPropertiesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        const QString path = m_dir.filePath(u"TmpDB_a.vdb"_s);
        // A new empty database per test means no rows carry over between tests.
        ASSERT_TRUE(bq::CreateEmptyDatabase(path, bq::DatabaseKind::Listings).ok());
        const bq::Status opened = m_connection.open(path);
        ASSERT_TRUE(opened.ok()) << opened.errorText().toStdString();
    }

    // The store is built over the same connection on every call, so rows saved through one
    // instance are read by the next.
    bq::CategoryPropertyStore store() const { return bq::CategoryPropertyStore(m_connection.database()); }

    QString rowsOf(qint64 productId) const
    {
        const bq::Result<bq::SelectedPropertyList> pairs = store().GetCspFromTable(productId);
        EXPECT_TRUE(pairs.ok()) << pairs.errorText().toStdString();
        return pairs.ok() ? describe(*pairs) : QString();
    }

    void exec(const QString& sql) const
    {
        QSqlQuery query(m_connection.database());
        ASSERT_TRUE(query.exec(sql)) << sql.toStdString();
    }

    QTemporaryDir m_dir;
    bq::DatabaseConnection m_connection{u"csp-test"_s};
    bq::ReferenceLists m_lists = sampleLists();
};

TEST_F(CategoryPropertiesTest, SavingReplacesTheListingsRowsAndKeepsValuesAsTyped)
{
    ASSERT_TRUE(store().SaveCSPDB(5, {{101, u"7"_s}, {102, u"régi"_s}, {103, u"x"_s}}).ok());
    ASSERT_TRUE(store().SaveCSPDB(6, {{102, u"másik"_s}}).ok());

    const bq::SelectedPropertyList values
        = {{103, u"O'Neil'); DELETE FROM CatSpecProp; --"_s}, {101, u"8"_s}, {102, u"a;b:c \"idéz\""_s}};
    ASSERT_TRUE(store().SaveCSPDB(5, values).ok());
    EXPECT_EQ(rowsOf(5), describe(values));
    EXPECT_EQ(rowsOf(6), u"102=másik"_s);

    // An empty list deletes only this listing's rows.
    ASSERT_TRUE(store().SaveCSPDB(5, {}).ok());
    EXPECT_EQ(rowsOf(5), QString());
    EXPECT_EQ(rowsOf(6), u"102=másik"_s);
}

TEST_F(CategoryPropertiesTest, LoadingForAListingWithoutIdGivesNoPairs)
{
    // Saving for id 0 reports success, yet nothing is read back for it.
    ASSERT_TRUE(store().SaveCSPDB(0, {{101, u"7"_s}}).ok());
    EXPECT_EQ(rowsOf(0), QString());
}

TEST_F(CategoryPropertiesTest, AFailedSaveKeepsTheEarlierRows)
{
    ASSERT_TRUE(store().SaveCSPDB(5, {{101, u"7"_s}, {102, u"piros"_s}}).ok());
    // The trigger aborts any insert of 'hibás'. Because the earlier rows survive a save that fails
    // on its second pair, the deletion and the inserts are undone together.
    exec(u"CREATE TRIGGER refuse BEFORE INSERT ON CatSpecProp WHEN NEW.Property = 'hibás' "
         "BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);

    const bq::Status saved = store().SaveCSPDB(5, {{101, u"8"_s}, {102, u"hibás"_s}});
    EXPECT_FALSE(saved.ok());
    EXPECT_EQ(rowsOf(5), u"101=7 | 102=piros"_s);
}

TEST_F(CategoryPropertiesTest, SavingInsideACallersTransactionIsUndoneOnlyForItsOwnFailure)
{
    exec(u"CREATE TRIGGER refuse BEFORE INSERT ON CatSpecProp WHEN NEW.Property = 'hibás' "
         "BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    QSqlDatabase db = m_connection.database();
    // Inside the caller's transaction, the first save stays and the failed second save leaves
    // listing 6 empty. The commit still succeeds.
    ASSERT_TRUE(db.transaction());
    EXPECT_TRUE(store().SaveCSPDB(5, {{101, u"7"_s}}).ok());
    EXPECT_FALSE(store().SaveCSPDB(6, {{101, u"8"_s}, {102, u"hibás"_s}}).ok());
    ASSERT_TRUE(db.commit());

    EXPECT_EQ(rowsOf(5), u"101=7"_s);
    EXPECT_EQ(rowsOf(6), QString());
}

TEST_F(CategoryPropertiesTest, MandatoryCheck)
{
    struct Case {
        const char* what;
        qsizetype position;
        bq::SelectedPropertyList collected;
        bool filled;
    };
    // position indexes CategoryList. A missing mandatory text counts as unfilled just like an
    // unselected list. A category without properties, or with no category at that position,
    // passes.
    const Case cases[] = {
        {"all filled", 0, {{101, u"7"_s}, {102, u"kék"_s}, {103, u"x"_s}}, true},
        {"optional left empty", 0, {{103, u"x"_s}, {101, u"7"_s}}, true},
        {"mandatory list left unselected", 0, {{102, u"kék"_s}, {103, u"x"_s}}, false},
        {"mandatory text left empty", 0, {{101, u"7"_s}}, false},
        {"nothing entered", 0, {}, false},
        {"category without properties", 1, {}, true},
        {"no category at that position", 99, {}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bq::MandatoryCSPFilled(m_lists, c.position, c.collected), c.filled) << c.what;
}

TEST_F(CategoryPropertiesTest, TextFormOfPairs)
{
    EXPECT_EQ(bq::CSPValuesToText({{101, u"7"_s}, {205, u"abc"_s}}), u"MTAxOjc7MjA1OmFiYzs"_s);
    EXPECT_EQ(bq::CSPValuesToText({{101, u"Árvíztűrő"_s}}), u"MTAxOsFydu16dPty9Ts"_s);
    // An empty list gives an empty text.
    EXPECT_EQ(bq::CSPValuesToText({}), QString());

    const bq::SelectedPropertyList values = {{101, u"8"_s}, {102, u"tükör 日本"_s}, {103, u"O'Neil"_s}};
    // Encoding and then reading back keeps every pair, including non-Latin letters and a quote.
    EXPECT_EQ(describe(bq::CSPValuesFromText(bq::CSPValuesToText(values))), describe(values));
}

TEST_F(CategoryPropertiesTest, ReadingTheTextForm)
{
    struct Case {
        const char* what;
        QString plain;
        QString pairs;
    };
    // Each plain text is encoded first. Parts are split on ';' and then on ':'. Anything after a
    // second colon is dropped, a missing value gives an empty one, and non-numeric ids and empty
    // parts are skipped. A final part without ';' is still read.
    const Case cases[] = {
        {"empty text", QString(), QString()},
        {"value with a colon keeps its first word", u"102:egy:kettő;"_s, u"102=egy"_s},
        {"id without value", u"102;103:;"_s, u"102= | 103="_s},
        {"id that is no number is skipped", u"x:1;;101:7;"_s, u"101=7"_s},
        {"last part without ;", u"101:7;102:kék"_s, u"101=7 | 102=kék"_s},
    };
    for (const Case& c : cases) {
        const QString text = bq::EncodeBase64Text(c.plain);
        EXPECT_EQ(describe(bq::CSPValuesFromText(text)), c.pairs) << c.what;
    }
    EXPECT_EQ(describe(bq::CSPValuesFromText(u"MTAx\r\nOjc7MjA1OmFiYzs"_s)), u"101=7 | 205=abc"_s);
    EXPECT_EQ(describe(bq::CSPValuesFromText(u"MTAxOjc7=MjA1OmFiYzs"_s)), u"101=7"_s);
}

TEST_F(CategoryPropertiesTest, TextOfAListingFollowsItsStoredRows)
{
    const bq::SelectedPropertyList values = {{103, u"x:y"_s}, {101, u"8"_s}};
    ASSERT_TRUE(store().SaveCSPDB(5, values).ok());
    const bq::Result<QString> text = store().CSPTextOfListing(5);
    ASSERT_TRUE(text.ok());
    // The text follows the stored rows in saved order, with the value's colon kept.
    EXPECT_EQ(bq::DecodeBase64Text(*text), u"103:x:y;101:8;"_s);

    // A listing without rows gives success with an empty text.
    const bq::Result<QString> none = store().CSPTextOfListing(6);
    ASSERT_TRUE(none.ok());
    EXPECT_EQ(*none, QString());
}

TEST_F(CategoryPropertiesTest, CheckSaveKeepsThePairsOfTheCategoryAndClearsEarlierRows)
{
    struct Case {
        const char* what;
        qint32 categoryId;
        QString pending;
        QString rows;
    };
    // The pending text mixes an id of no category, 999, with 103, 101 and 102 in that order.
    const QString mixed = bq::CSPValuesToText({{999, u"idegen"_s}, {103, u"x"_s}, {101, u"8"_s}, {102, u"kék"_s}});
    // Category 10 keeps its three ids in text order. For the repeated category 30 the last entry's
    // 102 is used. Categories 20 and 77, and an empty text, leave no rows.
    const Case cases[] = {
        {"pairs of the category in text order", 10, mixed, u"103=x | 101=8 | 102=kék"_s},
        {"the last category with a repeated id", 30, mixed, u"102=kék"_s},
        {"pairs of other properties only", 20, mixed, QString()},
        {"unknown category", 77, mixed, QString()},
        {"empty text", 10, QString(), QString()},
    };
    for (const Case& c : cases) {
        // Old rows are saved again on every pass so their clearing can be seen.
        ASSERT_TRUE(store().SaveCSPDB(5, {{101, u"7"_s}, {103, u"régi"_s}}).ok());
        EXPECT_TRUE(store().CheckSaveCSP(m_lists, 5, c.categoryId, c.pending).ok()) << c.what;
        EXPECT_EQ(rowsOf(5), c.rows) << c.what;
    }
}

TEST(CategoryPropertyLayoutTest, ColumnsOfFifteenRowsWithLabelAndControlSideBySide)
{
    bq::ReferenceLists lists;
    QList<qint32> ids;
    for (qint32 id = 1; id <= 31; ++id) {
        ids.append(id);
        // Alternating types gives both list and text controls.
        lists.PropertyDefinitionList.append(definition(id, u"Tulajdonság %1"_s.arg(id), id % 2, 0));
    }
    lists.CategoryList = {category(1, ids)};
    const QList<bq::PropertyControlLayout> controls = bq::LayOutPropertyControls(lists, 0);
    ASSERT_EQ(controls.size(), 31);

    struct Expected {
        int index;
        QPoint label;
        QPoint control;
    };
    // There are 15 rows per column. Row y is 27 + 25 × row, so row 14 is at 377. Columns step 300
    // in x, and each control sits 108 to the right of its label.
    const Expected expected[] = {
        {0, {12, 27}, {120, 27}},     {14, {12, 377}, {120, 377}}, {15, {312, 27}, {420, 27}},
        {29, {312, 377}, {420, 377}}, {30, {612, 27}, {720, 27}},
    };
    for (const Expected& e : expected) {
        EXPECT_EQ(controls.at(e.index).labelRect.topLeft(), e.label) << e.index;
        EXPECT_EQ(controls.at(e.index).controlRect.topLeft(), e.control) << e.index;
        EXPECT_EQ(controls.at(e.index).controlRect.width(), 177) << e.index;
    }
    // The extent is the last control's right edge plus a margin of 12. Its height is the bottom
    // row's 377, plus a control height of 21, plus 12.
    EXPECT_EQ(bq::PropertyControlsExtent(controls), QSize(720 + 177 + 12, 377 + 21 + 12));
}

TEST(CategoryPropertyLayoutTest, DefinitionsDecideKindCaptionAndWhichPropertiesGetControls)
{
    bq::ReferenceLists lists;
    lists.PropertyDefinitionList = {
        definition(1, u"Régi"_s, 0, 0),
        definition(2, u"Szín"_s, 0, 0),
        definition(1, u"Méret"_s, 1, 1, {{7, u"Kicsi"_s}, {8, u"Nagy"_s}}),
        definition(3, u"Anyag"_s, 0, 2),
    };
    // 9 has no definition; the repeated 2 ends the controls.
    lists.CategoryList = {category(1, {9, 1, 2, 3, 2, 1})};
    const QList<bq::PropertyControlLayout> controls = bq::LayOutPropertyControls(lists, 0);
    ASSERT_EQ(controls.size(), 3);

    // Id 1 uses its later definition, at position 2. Id 9, which has no definition, is skipped.
    EXPECT_EQ(controls.at(0).propertyId, 1);
    EXPECT_EQ(controls.at(0).definitionPosition, 2);
    EXPECT_EQ(controls.at(0).caption, u"Méret*:"_s);
    EXPECT_TRUE(controls.at(0).bold);
    EXPECT_EQ(controls.at(0).kind, bq::PropertyControlLayout::Kind::OptionList);
    EXPECT_EQ(controls.at(0).options, QStringList({u"Kicsi"_s, u"Nagy"_s}));
    EXPECT_EQ(controls.at(0).labelRect.top(), 27);

    EXPECT_EQ(controls.at(1).caption, u"Szín:"_s);
    EXPECT_EQ(controls.at(1).kind, bq::PropertyControlLayout::Kind::FreeText);
    EXPECT_EQ(controls.at(1).labelRect.top(), 52);

    EXPECT_EQ(controls.at(2).caption, u"Anyag:"_s);
    EXPECT_FALSE(controls.at(2).bold);

    // There is no category at position 1, so no controls are laid out.
    EXPECT_TRUE(bq::LayOutPropertyControls(lists, 1).isEmpty());
}

} // namespace
