#pragma once

#include "core/Result.h"
#include "refdata/CacheFile.h"
#include "refdata/ReferenceCacheFiles.h"
#include "service/MarlioOperations.h"

#include <QDateTime>

#include <functional>
#include <memory>
#include <optional>

namespace bq {

class AppFolders;
class MarlioServerPort;
class ReferenceListLoader;
class ReferenceLists;
class SettingsFile;

// Refreshes the reference-data caches from the marketplace service and loads them into the
// process-wide lists. Every cache file is written beside its name and put in place only when
// its answer is complete, so a failed call keeps the previous contents of every file.
class ReferenceDataRefresh final {
public:
    ReferenceDataRefresh(const AppFolders& folders, SettingsFile& settings, ReferenceLists& lists,
                         MarlioServerPort& port);

    // Loads the delivery templates from their files after the regions (a later step of loading).
    void setDeliveryTemplateLoader(std::function<void()> loader) { m_loadDeliveryTemplates = std::move(loader); }

    // The refresh with its three switches; `now` stamps the country and region check.
    Status RefreshReferenceData(bool refreshCategories, bool checkCountriesRegions, bool loadLists,
                                const QDateTime& now = QDateTime::currentDateTime());

    // The refresh after a login (no switch set); answers the program version the service announced.
    Result<qint32> RefreshAfterLogin();

    const ReferenceCacheFiles& files() const { return m_files; }

private:
    // A cache file written from its answer as soon as the answer is read, prepared beside its
    // name and put in place later, when the refresh gets that far.
    struct PreparedFile {
        explicit PreparedFile(const QString& path) : writer(path) { }
        CacheFileWriter writer;
        bool prepared = false;
    };

    // The answers of one refresh; a list that is not due is not asked for.
    struct Downloads {
        bool versionsDue = false;
        bool categoriesDue = false;
        bool countriesDue = false;
        bool regionsDue = false;
        VersionsAnswer versions;
        Status versionsFetched;
        CatSpecPropertiesAnswer properties;
        Status propertiesFetched;
        CategoriesAnswer categories;
        Status categoriesFetched;
        ItemListAnswer countries;
        Status countriesFetched;
        ItemListAnswer regions;
        Status regionsFetched;
        std::optional<PreparedFile> propertiesFile;
        std::optional<PreparedFile> optionsFile;
        // The category and property lists loaded from the files written; none when not due.
        std::unique_ptr<ReferenceLists> loadedLists;
        Status propertiesLoaded;
        std::optional<PreparedFile> countriesFile;
        std::optional<PreparedFile> regionsFile;
    };

    void fetch(Downloads& downloads, bool firstCalls, bool countries, bool regions);
    void preparePropertyFiles(Downloads& downloads) const;
    static void prepareNumberedNames(PreparedFile& file, const ItemListAnswer& answer);
    Status writeCategoryFiles(Downloads& downloads);
    static Status putInPlace(const Status& fetched, std::optional<PreparedFile>& file, ReferenceListLoader& loader);

    ReferenceCacheFiles m_files;
    SettingsFile& m_settings;
    ReferenceLists& m_lists;
    MarlioServerPort& m_port;
    std::function<void()> m_loadDeliveryTemplates;
};

} // namespace bq
