/*
 * Checks ReferenceDataRefresh against the shared simulated service: a refresh downloads reference
 * data, writes the cache files, loads them into ReferenceLists and records the check time in the
 * settings file. Each test builds fresh folders, a settings file, empty lists, a port to the
 * simulator and the refresh object from these, in member order. Faults injected into the simulator
 * are cleared in TearDown so the next test sees a working service. The cases cover a full refresh,
 * failures that must leave the previous category files untouched, a tree file that cannot be
 * written, country and region caches fetched again by age or absence, the login's version-only
 * refresh and a missing category cache.
 */
#include "refdata/ReferenceDataRefresh.h"
#include "core/DateTimeText.h"
#include "core/SettingsFile.h"
#include "core/TextHelpers.h"
#include "refdata/CacheFile.h"
#include "refdata/ReferenceListLoader.h"
#include "refdata/ReferenceLists.h"
#include "service/MarlioServerPort.h"
#include "support/ReferenceListsText.h"
#include "support/SimTestSuite.h"
#include "support/TestFolders.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// An unreadable file gives an empty array, so comparisons still work when a file is missing.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The files beside a cache file, half-written ones included.
QStringList filesBeside(const QString& path)
{
    // Hidden entries are listed too, so a temporary file left beside a cache would change the
    // listing.
    return QFileInfo(path).dir().entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

class ReferenceDataRefreshTest : public SimTestSuite {
protected:
    // The simulator is shared by the suite, so a fault left in place would break later tests.
    void TearDown() override { s_sim->clearFaults(); }

    TestFolders test;
    bq::SettingsFile settings{test.folders.settingsFile()};
    bq::ReferenceLists lists;
    bq::MarlioServerPort port{s_sim->config(), bq::MarlioServerPort::MainWindowReceiveTimeout};
    bq::ReferenceDataRefresh refresh{test.folders, settings, lists, port};
};

TEST_F(ReferenceDataRefreshTest, FullRefreshWritesTheCachesLoadsTheListsAndStampsTheCheck)
{
    int templateLoads = 0;
    // The template loader is a callback on the refresh, and the counter shows it runs exactly once
    // per full refresh.
    refresh.setDeliveryTemplateLoader([&] { ++templateLoads; });
    // A fixed time makes the stamped setting predictable.
    const QDateTime now(QDate(2030, 5, 6), QTime(7, 8, 9));
    ASSERT_TRUE(refresh.RefreshReferenceData(true, true, true, now).ok());

    const bq::ReferenceCacheFiles& files = refresh.files();
    for (const QString& path : {files.categories, files.categoryProperties, files.properties, files.options,
                                files.countries, files.regions, files.tree})
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
    // The simulator reports tool version 27 unless a test changes it.
    EXPECT_EQ(lists.ServerToolVersion, 27);
    EXPECT_GT(lists.CategoryList.size(), 100);
    EXPECT_FALSE(lists.PropertyDefinitionList.isEmpty());
    EXPECT_TRUE(lists.CountryExists(506));
    EXPECT_FALSE(lists.RegionList.isEmpty());
    EXPECT_EQ(templateLoads, 1);
    // The LSD setting holds the check time as formatted text, stored Base64-encoded.
    EXPECT_EQ(bq::DecodeBase64Text(settings.ReadSetting(u"LSD"_s)), u"2030. 05. 06. 7:08:09"_s);

    // The tree file holds one line per category of the list, in the list's order.
    const QStringList treeLines = bq::ReadCacheFileLines(files.tree);
    ASSERT_EQ(treeLines.size(), lists.CategoryList.size());
    for (qsizetype k = 0; k < treeLines.size(); ++k)
        ASSERT_EQ(treeLines.at(k), QString(lists.CategoryList.at(k).depth, u'\t') + lists.CategoryList.at(k).name);

    // The lists loaded from the bytes just written are those a later start loads from the files.
    bq::ReferenceLists fromFiles;
    // A loader fed only the files on disk must rebuild the same lists as the refresh built from
    // the bytes it had in memory.
    bq::ReferenceListLoader loader(files, fromFiles);
    ASSERT_TRUE(loader.loadCategoriesAndProperties().ok());
    ASSERT_TRUE(loader.loadCountries().ok());
    ASSERT_TRUE(loader.loadRegions().ok());
    EXPECT_EQ(ReferenceListsText(lists), ReferenceListsText(fromFiles));

    // Only leaf categories carry property ids; each id has a definition.
    for (const bq::CategoryEntry& category : lists.CategoryList) {
        // Only categories that are not selectable are checked for an empty id list. For every
        // category, hasProperties must be 1 exactly when ids are present.
        if (!lists.IsSelectableCategory(category.id)) {
            EXPECT_TRUE(category.propertyIds.isEmpty()) << category.id;
        }
        EXPECT_EQ(category.hasProperties, category.propertyIds.isEmpty() ? 0 : 1);
    }
}

TEST_F(ReferenceDataRefreshTest, AFailedCallKeepsTheWholePreviousSetOfCategoryFiles)
{
    ASSERT_TRUE(refresh.RefreshReferenceData(true, true, true).ok());
    const bq::ReferenceCacheFiles& files = refresh.files();
    // These four files come from one download and must change together or not at all.
    const QString set[] = {files.categories, files.categoryProperties, files.properties, files.options};
    // Marks that a new download would replace, whatever the service sends.
    for (const QString& path : set) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::Append));
        // None of these markers can survive a successful replace.
        file.write("999999;előző\r\n");
    }
    QList<QByteArray> before;
    for (const QString& path : set)
        before.append(bytesOf(path));
    // Taken once, and every failed plan below is compared against it.
    const QStringList filesBefore = filesBeside(files.categories);

    // Each plan breaks a different call or answer: a service fault, a malformed categories answer,
    // an HTTP 500 on the property call and a fault on the versions call.
    for (const QString& plan : {u"getcategories:fault"_s, u"getcategories:malformed"_s,
                                u"getcatspecproperties:http500"_s, u"getversions:fault"_s}) {
        ASSERT_TRUE(s_sim->injectFaults(plan));
        const bq::Status failed = refresh.RefreshReferenceData(true, false, true);
        EXPECT_FALSE(failed.ok()) << plan.toStdString();
        EXPECT_FALSE(failed.errorText().isEmpty());
        for (qsizetype k = 0; k < std::ssize(set); ++k)
            EXPECT_EQ(bytesOf(set[k]), before.at(k)) << plan.toStdString() << ' ' << set[k].toStdString();
        EXPECT_EQ(filesBeside(files.categories), filesBefore) << "nothing half-written is left behind";
        // Cleared before the next plan so that only one fault is active per attempt.
        ASSERT_TRUE(s_sim->clearFaults());
    }
}

// The category files and the lists come from one answer: a tree file that cannot be written is
// reported, but they stay.
TEST_F(ReferenceDataRefreshTest, ATreeFileThatCannotBeWrittenIsReportedAfterTheFilesAndListsAreInPlace)
{
    const bq::ReferenceCacheFiles& files = refresh.files();
    // A folder at the tree file's path means the file cannot be opened for writing.
    ASSERT_TRUE(QDir().mkpath(files.tree)) << "a folder in the tree file's place";

    const bq::Status refreshed = refresh.RefreshReferenceData(true, true, true);
    ASSERT_FALSE(refreshed.ok());
    // The refresh reports the tree error even though the rest of the work went through.
    EXPECT_TRUE(refreshed.errorText().contains(u"A kategóriafa nem írható"_s)) << refreshed.errorText().toStdString();
    EXPECT_TRUE(QFileInfo(files.tree).isDir());
    for (const QString& path : {files.categories, files.categoryProperties, files.properties, files.options})
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
    EXPECT_GT(lists.CategoryList.size(), 100);
    bq::ReferenceLists fromFiles;
    bq::ReferenceListLoader loader(files, fromFiles);
    // The loader needs a writer for the tree, and the folder occupies the real path, so a
    // different name is used.
    bq::CacheFileWriter treeElsewhere(files.tree + u".másik"_s); // its own place is taken
    ASSERT_TRUE(loader.loadProperties().ok());
    ASSERT_TRUE(loader.loadCategories(treeElsewhere).ok());
    // The lists kept in memory match those rebuilt from the category files that were put in place.
    EXPECT_EQ(ReferenceListsText(lists), ReferenceListsText(fromFiles));
}

// A missing country or region cache goes with the versions; one that is there is fetched again
// only when the versions show it older than the service's data.
TEST_F(ReferenceDataRefreshTest, ACacheOlderThanTheServiceDataIsFetchedAgainAfterTheVersions)
{
    ASSERT_TRUE(refresh.RefreshReferenceData(true, true, true).ok());
    const bq::ReferenceCacheFiles& files = refresh.files();
    // Overwrites a cache with the given bytes and sets its modification time, so its age relative
    // to the service's versions can be controlled.
    const auto writeAged = [](const QString& path, const QByteArray& bytes, const QDateTime& modified) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush());
        ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    };
    // The country cache is made older than the service's data, and the region cache newer.
    writeAged(files.countries, "1;R\xE9gi\r\n", QDateTime(QDate(2010, 1, 1), QTime(0, 0)));
    writeAged(files.regions, "9;Saj\xE1t\r\n", QDateTime(QDate(2090, 1, 1), QTime(0, 0)));

    // With the first flag false, only the caches whose versions show them out of date are fetched
    // again.
    ASSERT_TRUE(refresh.RefreshReferenceData(false, true, true).ok());
    EXPECT_TRUE(lists.CountryExists(506)) << "the older country cache was fetched again";
    // The old one-line country file was replaced, so its entry is gone.
    EXPECT_FALSE(lists.CountryExists(1));
    ASSERT_EQ(lists.RegionList.size(), 1) << "the newer region cache was kept";
    EXPECT_EQ(lists.RegionList.first().name, u"Saját"_s);

    // Removing the file must trigger a fetch even though the versions say the region data is
    // current.
    ASSERT_TRUE(QFile::remove(files.regions));
    ASSERT_TRUE(refresh.RefreshReferenceData(false, true, true).ok());
    EXPECT_GT(lists.RegionList.size(), 1) << "a missing region cache is fetched whatever the versions say";
}

TEST_F(ReferenceDataRefreshTest, AFailedCountryCallKeepsTheCountryFileAndIsReported)
{
    ASSERT_TRUE(refresh.RefreshReferenceData(true, true, true).ok());
    const bq::ReferenceCacheFiles& files = refresh.files();
    // Removing the file makes this refresh fetch countries, so the injected fault is actually hit.
    ASSERT_TRUE(QFile::remove(files.countries)); // a missing file is fetched again
    const QByteArray regions = bytesOf(files.regions);
    const QStringList filesBefore = filesBeside(files.regions);

    ASSERT_TRUE(s_sim->injectFaults(u"getcountries:fault"_s));
    const bq::Status failed = refresh.RefreshReferenceData(true, true, true);
    ASSERT_FALSE(failed.ok());
    // The error text carries the simulator's fault message.
    EXPECT_TRUE(failed.errorText().contains(u"Szimulált szolgáltatáshiba"_s)) << failed.errorText().toStdString();
    EXPECT_FALSE(QFile::exists(files.countries));
    // Regions are also fetched in this run, but the country failure keeps the existing regions
    // file and leaves no copy written aside.
    EXPECT_EQ(bytesOf(files.regions), regions);
    EXPECT_EQ(filesBeside(files.regions), filesBefore) << "the regions written aside are not left behind";
    // The categories are handled separately from countries, so they are still written and loaded.
    EXPECT_FALSE(lists.CategoryList.isEmpty()) << "the categories came through and are loaded";
}

TEST_F(ReferenceDataRefreshTest, LoginFormOnlyFetchesTheVersionAndReloadsCountries)
{
    ASSERT_TRUE(refresh.RefreshReferenceData(true, true, true).ok());
    // These are cleared so the test can see what the login's refresh fills back in.
    lists.CategoryList.clear();
    lists.ServerToolVersion = 0;
    ASSERT_TRUE(s_sim->setToolVersion(28));
    ASSERT_TRUE(refresh.RefreshReferenceData(false, false, false).ok());
    // Reset at once so the shared simulator reports its usual version again, even if an
    // expectation below fails.
    ASSERT_TRUE(s_sim->setToolVersion(27));
    EXPECT_EQ(lists.ServerToolVersion, 28);
    // With all three flags false, only the version and the countries are refreshed, and the
    // categories stay as they were.
    EXPECT_TRUE(lists.CategoryList.isEmpty()) << "the login's refresh leaves the categories alone";
    EXPECT_TRUE(lists.CountryExists(506));
}

TEST_F(ReferenceDataRefreshTest, AMissingCategoryCacheForcesTheDownload)
{
    ASSERT_TRUE(refresh.RefreshReferenceData(true, true, true).ok());
    QFile::remove(refresh.files().options);
    // The in-memory lists are emptied, so a loaded category list can only come from the forced
    // download.
    lists = bq::ReferenceLists();
    // With the first flag false and no options file, the refresh still has to download the
    // categories.
    ASSERT_TRUE(refresh.RefreshReferenceData(false, false, true).ok());
    EXPECT_TRUE(QFile::exists(refresh.files().options));
    EXPECT_FALSE(lists.CategoryList.isEmpty());
}

} // namespace
