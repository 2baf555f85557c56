/*
 * Checks that DefaultDatabases stores one default file per database kind in a SettingsFile and
 * reports which file is the default. The fixture builds fresh folders, a SettingsFile on their
 * settings file and a DefaultDatabases over that object.
 */
#include "core/DefaultDatabases.h"
#include "core/SettingsFile.h"
#include "core/TextHelpers.h"
#include "support/TestFolders.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class DefaultDatabasesTest : public ::testing::Test {
protected:
    TestFolders test;
    // Must follow test: members initialize in declaration order, and this one reads the folders.
    bq::SettingsFile settings{test.folders.settingsFile()};
    bq::DefaultDatabases defaults{settings};
};

TEST_F(DefaultDatabasesTest, MadeDefaultFilesAreReadBackFromTheSettingsFileUnderTheirOwnKeys)
{
    const QString listings = test.path(u"bolt árui.vdb"_s);
    const QString sold = test.path(u"eladott.vdb"_s);
    ASSERT_TRUE(defaults.makeDefault(bq::DatabaseKind::Listings, listings).ok());
    ASSERT_TRUE(defaults.makeDefault(bq::DatabaseKind::Sold, sold).ok());

    // Read through a settings object of its own, as the next run or the command line does.
    bq::SettingsFile reread(test.folders.settingsFile());
    // A separate object on a freshly opened SettingsFile shows that the values reached the file
    // itself, not just the first object.
    const bq::DefaultDatabases next(reread);
    EXPECT_EQ(next.fileOf(bq::DatabaseKind::Listings), listings);
    EXPECT_EQ(next.fileOf(bq::DatabaseKind::Sold), sold);
    EXPECT_TRUE(next.isDefault(bq::DatabaseKind::Listings, listings));
    EXPECT_FALSE(next.isDefault(bq::DatabaseKind::Sold, listings));
    // Each kind has its own key, and the key holds the Base64 text of the path.
    EXPECT_EQ(reread.ReadSetting(u"GDD"_s), bq::EncodeBase64Text(listings));
    EXPECT_EQ(reread.ReadSetting(u"GSD"_s), bq::EncodeBase64Text(sold));
}

TEST_F(DefaultDatabasesTest, PathsAreComparedAsAbsolutePaths)
{
    ASSERT_TRUE(defaults.makeDefault(bq::DatabaseKind::Listings, test.path(u"alap.vdb"_s)).ok());
    // Once made absolute, "./alap.vdb" names the same file, so it still counts as the default.
    EXPECT_TRUE(defaults.isDefault(bq::DatabaseKind::Listings, test.path(u"./alap.vdb"_s)));
    EXPECT_FALSE(defaults.isDefault(bq::DatabaseKind::Listings, test.path(u"masik.vdb"_s)));
}

TEST_F(DefaultDatabasesTest, WithoutADefaultNoFileIsTheDefaultAndTemplatesNeverHaveOne)
{
    EXPECT_TRUE(defaults.fileOf(bq::DatabaseKind::Listings).isEmpty());
    EXPECT_FALSE(defaults.isDefault(bq::DatabaseKind::Listings, QString()));
    EXPECT_FALSE(defaults.isDefault(bq::DatabaseKind::Sold, test.folders.workingSoldFile()));

    // Templates accepts makeDefault, yet fileOf stays empty for it, and no other kind is touched.
    ASSERT_TRUE(defaults.makeDefault(bq::DatabaseKind::Templates, test.folders.workingTemplatesFile()).ok());
    EXPECT_TRUE(defaults.fileOf(bq::DatabaseKind::Templates).isEmpty());
    EXPECT_TRUE(defaults.fileOf(bq::DatabaseKind::Listings).isEmpty());
}

} // namespace
