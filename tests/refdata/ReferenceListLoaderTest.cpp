/*
 * Checks that ReferenceListLoader reads the category, category-property, property, option, country
 * and region caches into ReferenceLists and writes the indented tree file. SetUp writes one small
 * set of caches before every test, and the fixture's loader reads them into the fixture's lists.
 * Tests either use these files or overwrite some before loading. They cover the tree order and
 * property attachment, the two-step load where the caller commits the tree file, duplicate
 * categories, bad numbers, bytes handed over from writers, and the number forms accepted.
 */
#include "refdata/ReferenceListLoader.h"
#include "refdata/CacheFile.h"
#include "refdata/ReferenceCacheFiles.h"
#include "refdata/ReferenceLists.h"
#include "support/TestFolders.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace Qt::StringLiterals;

namespace {

void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class ReferenceListLoaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Windows-1250 bytes as the caches hold them.
        write(files.categories,
              "1;0;Ruha\r\n"
              "2;1;  Kab\xE1t  \r\n"
              "3;1;Cip\xF5; f\xE9rfi\r\n"
              "4;2;T\xE9li\r\n"
              "5;77;\xC1rva\r\n");
        // A category's properties need not stand together; they keep the order of the file.
        write(files.categoryProperties, "1;10\r\n2;10\r\n4;20\r\n3;20\r\n4;10\r\n");
        // Each property line is id;'description' followed by two numbers. Property 20 has zeros in
        // both and a doubled quote in its description.
        write(files.properties, "10;'M\xE9ret';1;1\r\n20;'Gy\xE1rt\xF3''s';0;0\r\n");
        // Each option line is property id;option id;'text'. The option for property 20 should be
        // ignored because that property takes free text.
        write(files.options, "10;101;'S'\r\n10;102;'M''L'\r\n20;201;'nem jelenik meg'\r\n");
        // The country name has spaces around it, which the loader must trim.
        write(files.countries, "506; Magyarorsz\xE1g \r\n");
        write(files.regions, "1;Budapest\r\n");
    }

    TestFolders test;
    bq::ReferenceCacheFiles files{test.folders};
    bq::ReferenceLists lists;
    bq::ReferenceListLoader loader{files, lists};
};

TEST_F(ReferenceListLoaderTest, LoadsTheTreeThePropertiesAndTheirOptions)
{
    ASSERT_TRUE(loader.loadCategoriesAndProperties().ok());
    ASSERT_TRUE(loader.loadCountries().ok());

    QStringList tree;
    for (const bq::CategoryEntry& c : lists.CategoryList)
        tree.append(u"%1:%2:%3"_s.arg(c.id).arg(c.name).arg(c.propertyIds.size()));
    // "Árva" has no parent: it stays out of the tree. "Cipő; férfi" is cut at the ";".
    EXPECT_EQ(tree.join(u' '), u"1:Ruha:0 2:Kabát:0 4:Téli:2 3:Cipő:1"_s);
    // The parent ids run parallel to CategoryList in tree order.
    EXPECT_EQ(lists.ParentIdList, (QList<qint32>{0, 1, 2, 1}));
    // Category 4 gets 20 before 10 because the pair lines stand in that order, even though they
    // are apart in the file.
    EXPECT_EQ(lists.CategoryList.at(2).propertyIds, (QList<qint32>{20, 10}));
    EXPECT_EQ(lists.CategoryList.at(2).hasProperties, 1);
    // Category 2 has a pair 2;10 in the file but gets nothing because it has a child.
    EXPECT_EQ(lists.CategoryList.at(1).hasProperties, 0) << "a parent takes no properties";

    ASSERT_EQ(lists.PropertyDefinitionList.size(), 2);
    const bq::CategoryPropertyDefinition& size = lists.PropertyDefinitionList.at(0);
    EXPECT_EQ(size.description, u"Méret"_s);
    EXPECT_EQ(size.feature, 1);
    ASSERT_EQ(size.options.size(), 2);
    EXPECT_EQ(size.options.at(1).optionText, u"M''L"_s) << "a doubled quote stays doubled";
    const bq::CategoryPropertyDefinition& maker = lists.PropertyDefinitionList.at(1);
    EXPECT_EQ(maker.description, u"Gyártó''s"_s);
    EXPECT_TRUE(maker.options.isEmpty()) << "free-text properties take no options";
    EXPECT_EQ(lists.CountryList.first().name, u"Magyarország"_s);

    QFile treeFile(files.tree);
    ASSERT_TRUE(treeFile.open(QIODevice::ReadOnly));
    // Each line is the name after one tab per depth level, ending in CRLF.
    EXPECT_EQ(treeFile.readAll(), QByteArray("Ruha\r\n\tKab\xE1t\r\n\t\tT\xE9li\r\n\tCip\xF5\r\n"));
}

// A refresh loads the properties first and puts the tree file in place only once the category
// files are in place.
TEST_F(ReferenceListLoaderTest, InTwoStepsTheTreeFileIsInPlaceOnlyWhenItsCallerCommitsIt)
{
    write(files.tree, "el\xF5z\xF5\r\n");
    // The test holds the tree writer, so nothing reaches the tree file until the test commits it.
    bq::CacheFileWriter tree(files.tree);
    ASSERT_TRUE(loader.loadProperties().ok());
    EXPECT_EQ(lists.PropertyDefinitionList.size(), 2);
    // Loading the properties alone leaves the categories empty.
    EXPECT_TRUE(lists.CategoryList.isEmpty());
    ASSERT_TRUE(loader.loadCategories(tree).ok());
    EXPECT_EQ(lists.CategoryList.size(), 4);
    EXPECT_EQ(lists.CategoryList.at(2).propertyIds, (QList<qint32>{20, 10}));
    QFile before(files.tree);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    // The categories have been loaded, but the old tree file is still on disk until commit.
    EXPECT_EQ(before.readAll(), QByteArray("el\xF5z\xF5\r\n"));

    ASSERT_TRUE(tree.commit());
    QFile after(files.tree);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), QByteArray("Ruha\r\n\tKab\xE1t\r\n\t\tT\xE9li\r\n\tCip\xF5\r\n"));
}

TEST_F(ReferenceListLoaderTest, ACategoryListedTwiceGetsItsPropertiesBothTimes)
{
    // Category 2 appears twice, and the second time under a different name.
    write(files.categories, "1;0;A\r\n2;1;B\r\n3;1;C\r\n2;1;B m\xE1sodszor\r\n");
    // Category 1 has a pair but is a parent, so it gets no properties.
    write(files.categoryProperties, "2;20\r\n1;30\r\n3;10\r\n2;10\r\n");
    ASSERT_TRUE(loader.loadCategoriesAndProperties().ok());
    QStringList attached;
    for (const bq::CategoryEntry& c : lists.CategoryList) {
        QStringList ids;
        for (const qint32 id : c.propertyIds)
            ids.append(QString::number(id));
        attached.append(u"%1:%2"_s.arg(c.name, ids.join(u',')));
    }
    EXPECT_EQ(attached, (QStringList{u"A:"_s, u"B:20,10"_s, u"C:10"_s, u"B másodszor:20,10"_s}));
}

TEST_F(ReferenceListLoaderTest, ABadNumberStopsTheLoadWithAClearMessage)
{
    write(files.categories, "1;0;Ruha\r\nx;0;Hib\xE1s\r\n");
    const bq::Status loaded = loader.loadCategoriesAndProperties();
    ASSERT_FALSE(loaded.ok());
    // The message names the categories file, so the user can tell which cache is broken.
    EXPECT_TRUE(loaded.errorText().contains(u"kategoria_ok.csv"_s));
    // The properties are read before the categories, so the failure does not undo them.
    EXPECT_EQ(lists.PropertyDefinitionList.size(), 2) << "what was loaded before stays";
}

// A refresh hands over the bytes it has just written; the files are then not read back.
TEST_F(ReferenceListLoaderTest, BytesHandedOverStandInForTheirFiles)
{
    bq::CacheFileWriter categories(files.categories);
    // Written into the writers only and never committed, so the files on disk still hold SetUp's
    // contents.
    categories.writeNumbersAndText({7, 0}, u"Kert"_s);
    categories.writeNumbersAndText({8, 7}, u"Ásó"_s);
    bq::CacheFileWriter regions(files.regions);
    regions.writeNumbersAndText({3}, u"Győr"_s);
    // The loader uses these bytes in place of the categories and regions files.
    loader.takeBytesOf(categories);
    loader.takeBytesOf(regions);
    ASSERT_TRUE(loader.loadCategoriesAndProperties().ok());
    ASSERT_TRUE(loader.loadRegions().ok());

    QStringList tree;
    for (const bq::CategoryEntry& c : lists.CategoryList)
        tree.append(u"%1:%2"_s.arg(c.id).arg(c.name));
    EXPECT_EQ(tree.join(u' '), u"7:Kert 8:Ásó"_s);
    ASSERT_EQ(lists.RegionList.size(), 1);
    EXPECT_EQ(lists.RegionList.first().name, u"Győr"_s);
    EXPECT_EQ(lists.PropertyDefinitionList.size(), 2) << "the property files were read as they are";
    // The pairs from SetUp name categories 1 to 4, so 8 gets none.
    EXPECT_EQ(lists.CategoryList.at(1).propertyIds, (QList<qint32>{})) << "no pair names category 8";
}

TEST_F(ReferenceListLoaderTest, NumbersReadInEveryFormTheFilesMayHold)
{
    // The accepted forms are spaces around the number, a leading plus, leading zeros, the largest
    // qint32 and a negative value.
    write(files.categories, "1;0;A\r\n 2 ;1;B\r\n+3;1;C\r\n0004;1;D\r\n2147483647;1;E\r\n-6;1;F\r\n");
    write(files.categoryProperties, "");
    ASSERT_TRUE(loader.loadCategoriesAndProperties().ok());
    QList<qint32> ids;
    for (const bq::CategoryEntry& c : lists.CategoryList)
        ids.append(c.id);
    EXPECT_EQ(ids, (QList<qint32>{1, 2, 3, 4, 2147483647, -6}));

    // These are rejected: one past the qint32 maximum, a lone minus, a space inside the number and
    // an empty field.
    for (const QByteArray& bad : {QByteArray("2147483648"), QByteArray("-"), QByteArray("1 2"), QByteArray("")}) {
        write(files.categories, "1;0;A\r\n" + bad + ";1;B\r\n");
        EXPECT_FALSE(loader.loadCategoriesAndProperties().ok()) << bad.constData();
    }
}

} // namespace
